// The hero's solos: the cycle of a solo with its tune, zoom and slow motion; the chain of long solos that summons
// during a solo queue; the power solo's boost; the stun solo's timeline and blow.

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/core/Numbers.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/GroundMissileEffect.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/PowerSolo.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "spriter/SpriterClip.h"

namespace game {

using namespace std::chrono_literals;

namespace {
constexpr auto QUEUED_SOLO_DELAY = 1ms;  // wall time between a solo's end and the long solo queued after it

// The stun solo's timeline on the hero's clip, and the clip's pace in each stretch.
constexpr auto STUN_SLOW_AT = 1500ms;
constexpr auto STUN_STEADY_AT = 1811ms;
constexpr auto STUN_LANDS_AT = 1960ms;
constexpr double STUN_WIND_UP_SPEED = 2;
constexpr double STUN_SLOW_SPEED = 0.3;
constexpr double STUN_STEADY_SPEED = 1;
constexpr double STUN_ZOOM_EASE = 0.02;  // a quarter of the camera's usual ease
constexpr double STUN_RETURN_EASE = 0.4;
constexpr double STUN_MUSIC_DIP = 0.2;

// Who the stun reaches, in parts of the screen, and how hard it throws them.
constexpr double STUN_REACH_X = 0.6;
constexpr double STUN_REACH_Y = 0.5;
constexpr double STUN_PUSH = 0.75;        // of the hero's walk speed, survival
constexpr double STUN_DRIFT = 0.5;        // unit sizes, to the right, elsewhere
constexpr double STUN_SMASH_SIZE = 2.5;   // unit sizes
constexpr double STUN_SMASH_DELAY = 750;  // wall ms the blow's crater lasts
constexpr double STUN_SHAKE = 1.5;
constexpr double STUN_SOUND_VOLUME = 0.2;

constexpr int SHORT_SOLOS = Sounds::SHORT_SOLOS;
constexpr double POWER_SPARKLE_SIZE = 2;  // of the sparkles' own size, while a boost lasts

/// A boss that no stun takes is passed over whole, without the push either.
bool shrugsOffStun(const BaseUnit& unit) {
    return unit.isBoss && !unit.isStunnable;
}
}  // namespace

bool Player::canPowerSolo() const {
    return !disablePowerSolos && !isVictorious && !_isSoloing && !_isStunSoloing && !_isPowerSoloing;
}

bool Player::canSummonSolo() const {
    return !disableSummonSolos && !isVictorious && !_isStunSoloing;
}

std::string Player::smallSolo() {
    lastSolo = lastSolo >= SHORT_SOLOS ? 1 : lastSolo + 1;
    return Sounds::shortSolo(lastSolo);
}

std::string Player::bigSolo() {
    lastBigSolo = lastBigSolo == Sounds::SOLO_LONG_1 ? Sounds::SOLO_LONG_2 : Sounds::SOLO_LONG_1;
    return lastBigSolo;
}

void Player::startSummonSolo(const std::string&) {
    if (isVictorious) {
        return;
    }
    if (_isSoloing) {
        // One long solo at most waits after the one playing; later summons join at the chain's end all the same.
        if (nextSolo.empty()) {
            nextSolo = bigSolo();
        }
        return;
    }
    startSolo(smallSolo(), SOLO_ZOOM);
}

void Player::startSolo(const std::string& type, double zoom) {
    // The victory's walk and head-bang must not be broken off by a solo's idle.
    if (isVictorious || !playerView) {
        return;
    }
    playerView->setIsSoloing(true);
    _isSoloing = true;
    nextSolo.clear();
    soloStarted.dispatch();
    Sounds::playSolo(type);
    playerView->playSolo(type);
    playerView->soloCompleted.add(this, &Player::onSoloComplete);
    soloZoom = zoom;
    Camera::zoom(zoom);
    Game::slowFactor = SOLO_SLOW_FACTOR;
}

void Player::onViewSoloComplete() {
    if (!_isSoloing || !nextSolo.empty() || !playerView) {
        return;
    }
    playerView->endSolo();
    soloCompleted.dispatch();
}

void Player::onSoloComplete() {
    if (nextSolo.empty()) {
        endSolo();
        return;
    }
    engine::cancel(_queuedSoloTimer);
    _queuedSoloTimer = engine::after(this, QUEUED_SOLO_DELAY, [this] { playQueuedSolo(); });
}

void Player::playQueuedSolo() {
    _queuedSoloTimer = 0;
    if (!_isSoloing || nextSolo.empty() || !playerView) {
        return;
    }
    soloZoom *= CHAINED_SOLO_ZOOM;
    Camera::zoom(soloZoom);
    Sounds::playSolo(nextSolo);
    playerView->playSolo(nextSolo, true, 0);
    playerView->soloCompleted.add(this, &Player::onSoloComplete);
    nextSolo.clear();
}

void Player::endSolo() {
    if (_isStunSoloing) {
        GameModel::setKillCombo(0);
    }
    if (playerView) {
        playerView->setIsSoloing(false);
    }
    _isSoloing = false;
    _isStunSoloing = false;
    Sounds::endSolo();
    soloCompleted.removeAll();

    // Nothing of the chain outlives the solo: no long solo waits, and no late completion ends a later one.
    nextSolo.clear();
    engine::cancel(_queuedSoloTimer);
    _queuedSoloTimer = 0;
    if (playerView) {
        playerView->soloCompleted.remove(this, &Player::onSoloComplete);
        if (auto clip = playerView->spriter) {
            clip->removeCallback(this, &Player::onStunSoloSlow);
            clip->removeCallback(this, &Player::onStunSoloSteady);
            clip->removeCallback(this, &Player::onStartStunSoloComplete);
        }
        playerView->endSolo();
        if (_isPowerSoloing) {
            restartSoloEmitter(POWER_SPARKLE_SIZE);
        }
    }
    startIdle();
    Camera::zoom(1);
    Game::slowFactor = 1;
}

void Player::restartSoloEmitter(double factor) {
    if (!playerView || !playerView->soloEmitter) {
        return;
    }
    playerView->soloEmitter->config().startSize = playerView->soloEmitterSize * factor;
    playerView->soloEmitter->start();
}

void Player::startPowerSolo(const std::string& type) {
    if (isVictorious || !playerView) {
        return;
    }
    _isPowerSoloing = true;
    currentPowerSolo = type;
    if (type == PowerSoloType::ATTACK) {
        playerView->setSoloColor(PlayerView::SOLO_RED);
    } else if (type == PowerSoloType::DEFENCE) {
        playerView->setSoloColor(PlayerView::SOLO_PURPLE);
    } else if (type == PowerSoloType::SPEED) {
        playerView->setSoloColor(PlayerView::SOLO_BLUE);
    }
    startSolo(Sounds::SOLO2, SOLO_ZOOM);
    if (playerView->soloEmitter) {
        playerView->soloEmitter->start();
    }
}

void Player::endPowerSolo() {
    currentPowerSolo.clear();
    _isPowerSoloing = false;
    if (playerView) {
        if (playerView->soloEmitter) {
            playerView->soloEmitter->stop();
        }
        playerView->setSoloColor("");
    }
}

void Player::startStunSolo() {
    if (isVictorious || !playerView) {
        return;
    }
    _isStunSoloing = true;
    startSolo(Sounds::SOLO_LONG_1, STUN_SOLO_ZOOM);
    if (Camera::instance != nullptr) {
        Camera::instance->customEase = STUN_ZOOM_EASE;
    }
    Sounds::fadeMusic(STUN_MUSIC_DIP);
    if (auto clip = playerView->spriter) {
        clip->playback().playbackSpeed = STUN_WIND_UP_SPEED;
        clip->addCallback(this, &Player::onStunSoloSlow, STUN_SLOW_AT);
        clip->addCallback(this, &Player::onStunSoloSteady, STUN_STEADY_AT);
        clip->addCallback(this, &Player::onStartStunSoloComplete, STUN_LANDS_AT);
    }
}

void Player::onStunSoloSlow() {
    if (playerView && playerView->spriter) {
        playerView->spriter->playback().playbackSpeed = STUN_SLOW_SPEED;
    }
}

void Player::onStunSoloSteady() {
    if (playerView && playerView->spriter) {
        playerView->spriter->playback().playbackSpeed = STUN_STEADY_SPEED;
    }
}

void Player::onStartStunSoloComplete() {
    Sounds::fadeMusic(1);
    Camera::zoom(1, STUN_RETURN_EASE);
    activateStunSolo();
}

void Player::activateStunSolo() {
    GameModel::setKillCombo(0);
    Game* match = Game::game;
    if (match == nullptr || !body) {
        return;
    }
    // Stunned units may shoot or die in their turn; walk a copy.
    const EntityList entities = match->entities();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        Entity& entity = **it;
        if (auto* bullet = dynamic_cast<Bullet*>(&entity)) {
            if (bullet->owner && unitTypeOf(bullet->owner.get()) == UnitTypes::ENEMY) {
                bullet->decay = true;
            }
        } else if (auto* missile = dynamic_cast<GroundMissileEffect*>(&entity)) {
            missile->destroy();
        } else if (auto* unit = dynamic_cast<BaseUnit*>(&entity)) {
            if (unit->type == UnitTypes::ENEMY && !shrugsOffStun(*unit)) {
                stunEnemy(*unit);
            }
        }
    }

    const engine::Point center{static_cast<double>(body->midX()), body->calculatedY() + body->height};
    auto smash =
        engine::make<GroundSmashEffect>(center, static_cast<int>(engine::toInt(STUN_SMASH_SIZE * Game::unitSize())),
                                        nullptr, nullptr, GroundSmashEffect::PLAYER);
    smash->removeDelay = STUN_SMASH_DELAY;
    if (auto* riff = RiffwardenGame::current()) {
        riff->addEntity(smash, riff->explodeLayer.get());
        riff->shake(STUN_SHAKE);
    } else {
        match->addEntity(smash);
    }
    Sounds::play(Sounds::FX_MORTAR_EXPLODE, STUN_SOUND_VOLUME);
}

void Player::stunEnemy(BaseUnit& enemy) {
    if (enemy.isDead() || enemy.owner || !enemy.body) {
        return;
    }
    const Body& them = *enemy.body;
    if (std::abs(them.midX() - body->midX()) >= STUN_REACH_X * Game::width ||
        std::abs(them.midY() - body->calculatedY()) >= STUN_REACH_Y * Game::height) {
        return;
    }
    if (Game::mode == GameMode::SURVIVAL && enemy.physics) {
        const auto dx = them.midX() - body->midX();
        const auto dy = them.midY() - body->midY();
        enemy.physics->thrust(STUN_PUSH * walkSpeed(), std::atan2(dy, dx));
        enemy.stun(enemy.physics->vx, enemy.physics->vy);
    } else {
        enemy.stun(STUN_DRIFT * Game::unitSize(), 0);
    }
}

}  // namespace game
