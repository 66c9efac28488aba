/*
 * Drives the tutorial as a chain of numbered lessons, where what the player does in the world
 * brings up the next lesson. TutorialManager holds the class-wide state, while TutorialRun is the
 * owner under which listeners and delayed calls are registered, so that replacing or ending it
 * cuts them off together. The view reports a finished step to stepCompleted, which sets the scene
 * for it: chests, then a follower, a practice goblin and a group of stun goblins. Handlers on
 * those objects count hits or deaths and call showStep for the next index. After step 4,
 * endTutorial sets the clock to the waves' start time, moves stored times along with it, starts
 * the waves and tears the run down.
 */
#include "game/modes/TutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Weapon.h"
#include "game/effects/EyeBlinker.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/TutorialView.h"
#include "game/model/EnemyTypes.h"
#include "game/model/GameModel.h"
#include "game/modes/WaveManager.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Fountain.h"
#include "game/town/Guilds.h"
#include "game/town/Pickups.h"
#include "game/town/PowerupTimer.h"
#include "game/town/TownManager.h"
#include "game/town/Townsfolk.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/followers/TankView.h"
#include "game/units/followers/VoodooTotem.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/followers/VuzeDarivBlood.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/statuseffects/BaseStatusEffect.h"
#include "game/units/townsfolk/Dirivid.h"
#include "game/units/townsfolk/TownDrunkPukePuddle.h"

namespace game {

/// What one run of the tutorial listens to and waits for. A new run replaces it, and its end ends them all.
class TutorialRun final : public engine::Object {
public:
    // The manager has only static state, so the run lends signals an object to register; this
    // handler just passes the index on.
    void onStepCompleted(int index) { TutorialManager::stepCompleted(index); }
    void onHeroHurt(Entity*);
    void onChestDestroyed(Entity&);
    void onUnitAdded(const std::shared_ptr<BaseUnit>& unit);
    void onFollowerAdded(const std::shared_ptr<BaseUnit>& unit);
    void onGoblinHurt(Entity*);
    void onGoblinDestroyed(Entity&);
    void onStunGoblinDestroyed(Entity&);
};

namespace {
using namespace std::chrono_literals;

// Where the tutorial's goblins and chests stand, in unit sizes and parts of the playfield's height.
constexpr double CHEST_X[] = {2, 4, 2};
// Paired with CHEST_X by index: the second chest stands 4 units right of the playfield's left
// bound and 0.35 of its height below the top one.
constexpr double CHEST_Y[] = {0.2, 0.35, 0.5};
// Counted from the hero across, while GOBLIN_Y is a part of the playfield's height, so the
// goblin's row does not depend on where the hero stands.
constexpr double GOBLIN_AHEAD = 6;
constexpr double GOBLIN_Y = 0.45;
// The stun goblins are placed relative to the hero on both axes, in unit sizes.
constexpr double STUN_GOBLIN_AHEAD = 2.5;
constexpr double STUN_GOBLIN_MIDDLE_AHEAD = 3.5;
constexpr double STUN_GOBLIN_ABOVE = 2;

double playfieldHeight() {
    return TownManager::innerBounds.height;
}

// With no camera or a null target the camera keeps the target it has.
void pointCamera(const std::shared_ptr<Entity>& target) {
    if (Camera::instance != nullptr && target) {
        Camera::instance->target = target;
    }
}

// Makes a goblin to practise on: it takes the given hits, and its weapon, if it has one, does no
// physical damage. The result is null when the town adds none, so callers must test it before
// placing it.
std::shared_ptr<BaseUnit> harmlessGoblin(int hits) {
    auto goblin = TownManager::addEnemy(EnemyTypes::GOBLIN0);
    if (goblin) {
        // Never a magical one: its notes would upset the lesson's count.
        if (auto* plain = dynamic_cast<Goblin*>(goblin.get())) {
            plain->setIsMagical(false);
        }
        goblin->health->assignHits(hits);
        if (goblin->weapon) {
            goblin->weapon->physicalDamage = 0;
        }
    }
    return goblin;
}

// Accepts a null blinker, which spares each caller its own test.
void shiftBlinks(const std::shared_ptr<EyeBlinker>& blinker, double delta) {
    if (blinker) {
        blinker->shiftTime(delta);
    }
}

/// Moves every deadline of the match that was set by the match clock by `delta` ms, so that a clock set back
/// leaves no hit cooldown, shot, status effect or animation frame waiting for a time that has already passed.
void shiftDeadlines(const Game& game, double delta) {
    // Cuts the fraction off for the times moved as whole numbers; the others take the full delta.
    // A delta of -1234.5 moves the former by -1234, so the two may differ by less than a
    // millisecond.
    const auto shift = static_cast<std::int64_t>(delta);
    const EntityList entities = game.entities();
    for (const auto& entity : entities) {
        // Moving a past time by the same delta as the clock keeps its age. If the clock goes from
        // 50000 back to 20000, delta is -30000: a hit at 49000 becomes one at 19000, still 1000 ms
        // ago.
        if (entity->health) {
            entity->health->lastAttackTime += shift;
        }
        if (entity->weapon) {
            entity->weapon->lastAttackTime += shift;
        }
        // Some times are kept by the view, not the entity, so here and for the tank the cast is
        // made on the view; an entity without one simply fails it.
        if (auto* fountain = dynamic_cast<FountainView*>(entity->view.get())) {
            fountain->nextWaterTime += delta;
        }
        if (auto* hall = dynamic_cast<GuildHall*>(entity.get())) {
            hall->doorCloseTime += delta;
        }
        if (auto* mages = dynamic_cast<MagesGuild*>(entity.get())) {
            shiftBlinks(mages->eyeBlinker, delta);
        }
        if (auto* folk = dynamic_cast<Townsperson*>(entity.get()); folk != nullptr && folk->powerupTimer) {
            folk->powerupTimer->shiftTime(delta);
        }
        if (auto* butcher = dynamic_cast<Butcher*>(entity.get())) {
            butcher->nextPigLook += delta;
            shiftBlinks(butcher->pigBlinker, delta);
            shiftBlinks(butcher->butcherBlinker, delta);
        }
        if (auto* pet = dynamic_cast<Dirivid*>(entity.get())) {
            shiftBlinks(pet->eyeBlinker, delta);
        }
        // The followers' own rhythms: heals, bleeding, glows and totems.
        if (auto* healer = dynamic_cast<Healer*>(entity.get())) {
            healer->nextParticleTime += delta;
        }
        if (auto* squid = dynamic_cast<Squidsworth*>(entity.get())) {
            squid->nextHealTime += delta;
        }
        if (auto* meat = dynamic_cast<VuzeDariv*>(entity.get())) {
            meat->nextBloodTime += delta;
            meat->stopBleedTime += delta;
        }
        if (auto* blood = dynamic_cast<VuzeDarivBlood*>(entity.get())) {
            blood->startTime += delta;
        }
        if (auto* tank = dynamic_cast<TankView*>(entity->view.get())) {
            tank->endGlowTime += delta;
        }
        if (auto* totem = dynamic_cast<VoodooTotem*>(entity.get())) {
            totem->endTime += delta;
        }
        if (auto* puddle = dynamic_cast<TownDrunkPukePuddle*>(entity.get())) {
            puddle->endTime += delta;
        }
        if (auto* coin = dynamic_cast<CoinPowerup*>(entity.get())) {
            coin->startShineTime += delta;
            coin->swapTextureTime += delta;
            coin->startBlinkTime += delta;
            coin->lastBlinkTime += delta;
        }
        if (auto* note = dynamic_cast<NotePowerup*>(entity.get())) {
            note->jumpTime += delta;
        }
        if (auto* unit = dynamic_cast<BaseUnit*>(entity.get())) {
            unit->shiftTime(delta);
            for (const auto& effect : unit->statusEffects) {
                effect->shiftTime(delta);
            }
            // A layerSwitchTime of -1 is a marker and not a time. Shifted, it would no longer
            // equal -1 and would be taken for a real moment. The hero's startJamTime below is
            // treated the same way.
            if (auto follow =
                    std::dynamic_pointer_cast<FollowState>(unit->state ? unit->state->currentState() : nullptr);
                follow && follow->layerSwitchTime != -1) {
                follow->layerSwitchTime += delta;
            }
            // A goblin still about looks around again at once, not only once the clock is back where it was.
            if (unit->state && unit->chaseState == stateClass<EnemyMoveState>()) {
                // Looked up by type, not taken from the current state, so the time is moved even
                // if the goblin is in another state just now.
                if (auto chase =
                        std::dynamic_pointer_cast<EnemyMoveState>(unit->state->lookup(typeid(EnemyMoveState)))) {
                    chase->lastStateChange += delta;
                }
            }
        }
        if (auto* player = dynamic_cast<Player*>(entity.get())) {
            if (player->startJamTime != -1) {
                player->startJamTime += shift;
            }
            if (auto* view = dynamic_cast<PlayerView*>(player->view.get())) {
                view->chordHandTime += delta;
                view->strumHandTime += delta;
                shiftBlinks(view->eyeBlinker, delta);
            }
        }
    }
}
}  // namespace

// Begins a fresh run; a run still going is ended first. That call also clears the game and hud
// pointers, so it must stay ahead of their assignment. The game must be non-null and already have
// its hud, while a missing hero is tolerated.
void TutorialManager::start(RiffwardenGame* game) {
    destroy();
    _collectedChests = 0;
    _goblinHurtCount = 0;
    _goblinKillCount = 0;
    // One below the first index, so that step 0 passes the test in stepCompleted.
    _completedSteps = -1;
    _stunTriggerSet = false;
    _firstGoblin.reset();
    _game = game;
    _hud = game->hud;
    _run = engine::make<TutorialRun>();
    engine::log("[TutorialManager] Starting the tutorial");
    // The controls stay off until the first step is reported complete; stepCompleted turns them on
    // again.
    _hud->controls->setEnabled(false);
    if (_hud->soloButtons) {
        _hud->soloButtons->hideBottom(true);
    }
    _tutorialView = _hud->showTutorial();
    _tutorialView->stepCompleted.add(_run.get(), &TutorialRun::onStepCompleted);
    engine::after(_run.get(), FIRST_STEP_DELAY, [] { showStep(0); });
    if (const auto& hero = game->player) {
        // Saved before it is zeroed, because endTutorial gives this rate back. Until then the hero
        // starts with no notes and regains none by recharge.
        _startRechargeRate = hero->noteRechargeRate;
        hero->noteRechargeRate = 0;
        hero->noteCount = 0;
        hero->health->hurt.add(_run.get(), &TutorialRun::onHeroHurt);
    }
}

void TutorialManager::showStep(int index) {
    if (_tutorialView) {
        _tutorialView->showIndex(index);
    }
}

// Above the low-health mark damage counts in full; below it each hurt is answered with one point.
void TutorialRun::onHeroHurt(Entity*) {
    const auto& hero = TutorialManager::_game ? TutorialManager::_game->player : nullptr;
    // The hurt comes before the hit's death test: one point back keeps a hero that is not far below zero alive.
    if (hero && hero->health->percentFull() < TutorialManager::HERO_LOW_HEALTH) {
        hero->health->heal(1);
    }
}

// Accepts only an index higher than the last one accepted, so a repeated report cannot set a scene
// twice. After step 2, for example, a second 2 or a late 1 is dropped.
void TutorialManager::stepCompleted(int index) {
    if (!_game || index <= _completedSteps) {
        return;
    }
    _completedSteps = index;
    switch (index) {
        case 0:
            placeChests();
            break;
        case 1:
            setArcherTrigger();
            break;
        case 2:
            // The goblin may have died before this step was completed, and then there are no hits
            // left to set.
            if (_firstGoblin && !_firstGoblin->isDestroyed()) {
                _firstGoblin->health->assignHits(PRACTICE_GOBLIN_LAST_HITS);
            }
            // Lifts the cease-fire called by onGoblinHurt, whether or not the goblin is still
            // there.
            GameModel::ceaseFire = false;
            break;
        case 3:
            setStunTrigger();
            break;
        case 4:
            // The delay belongs to the run, so ending the tutorial earlier drops this call.
            engine::after(_run.get(), END_DELAY, [] { endTutorial(); });
            break;
        default:
            break;
    }
    // Reached for every accepted step; this undoes the disabling in start and the one before step
    // 1.
    _hud->controls->setEnabled(true);
}

void TutorialManager::placeChests() {
    const double u = Game::unitSize();
    // The two position tables have three entries each, so CHEST_COUNT must not exceed three unless
    // they grow with it.
    for (int i = 0; i < CHEST_COUNT; ++i) {
        auto chest = engine::make<TreasureChest>(CHEST_REWARD);
        chest->view->setScale(CHEST_SCALE * Game::scale);
        chest->body->position(TownManager::minX() + CHEST_X[i] * u,
                              TownManager::minY() + CHEST_Y[i] * playfieldHeight());
        // The run is named as owner so that endTutorial can take this listener off chests still
        // standing.
        chest->destroyed.addOnce(_run.get(), &TutorialRun::onChestDestroyed);
        _game->addEntity(chest);
    }
}

// Counts opened chests and goes on only at the last: with three chests, counts 1 and 2 return and
// 3 starts the delay.
void TutorialRun::onChestDestroyed(Entity&) {
    if (++TutorialManager::_collectedChests < TutorialManager::CHEST_COUNT) {
        return;
    }
    engine::after(this, TutorialManager::AFTER_CHESTS_DELAY, [] {
        if (TutorialManager::_hud) {
            TutorialManager::_hud->controls->setEnabled(false);
        }
        TutorialManager::showStep(1);
    });
}

// Both listeners fire once: the first unit added moves the camera, and the first follower to join
// the hero brings the goblin.
void TutorialManager::setArcherTrigger() {
    TownManager::unitAdded.addOnce(_run.get(), &TutorialRun::onUnitAdded);
    if (_game->player) {
        _game->player->followerAdded.addOnce(_run.get(), &TutorialRun::onFollowerAdded);
    }
}

void TutorialRun::onUnitAdded(const std::shared_ptr<BaseUnit>& unit) {
    // The camera follows the new follower from its guild to the hero.
    pointCamera(unit);
}

// Gives the camera back to the hero, then sets up the practice goblin. The goblin is kept in
// _firstGoblin because step 2 changes its hits later.
void TutorialRun::onFollowerAdded(const std::shared_ptr<BaseUnit>&) {
    auto* game = TutorialManager::_game;
    if (game == nullptr) {
        return;
    }
    pointCamera(game->player);
    auto goblin = harmlessGoblin(TutorialManager::PRACTICE_GOBLIN_HITS);
    if (!goblin) {
        return;
    }
    TutorialManager::_firstGoblin = goblin;
    goblin->body->position(game->player->body->x + GOBLIN_AHEAD * Game::unitSize(),
                           TownManager::minY() + GOBLIN_Y * playfieldHeight());
    // Death is heard once, but hurt is heard every time because onGoblinHurt counts the hits.
    goblin->destroyed.addOnce(this, &TutorialRun::onGoblinDestroyed);
    goblin->health->hurt.add(this, &TutorialRun::onGoblinHurt);
}

void TutorialRun::onGoblinHurt(Entity*) {
    // Only the fifth hit calls the cease-fire; later ones change nothing.
    if (++TutorialManager::_goblinHurtCount != TutorialManager::CEASE_FIRE_HIT) {
        return;
    }
    // The fire stops at once and the lesson appears after the delay, so the goblin is not shot
    // down in between.
    GameModel::ceaseFire = true;
    engine::after(this, TutorialManager::CEASE_FIRE_DELAY, [] { TutorialManager::showStep(2); });
}

void TutorialRun::onGoblinDestroyed(Entity&) {
    engine::after(this, TutorialManager::AFTER_GOBLIN_DELAY, [] { TutorialManager::showStep(3); });
}

// The flag lets the group be placed once in a run; without a hero nothing is placed and the flag
// stays unset.
void TutorialManager::setStunTrigger() {
    if (_stunTriggerSet || !_game->player) {
        return;
    }
    _stunTriggerSet = true;
    const double u = Game::unitSize();
    const auto& hero = _game->player;
    for (int i = 0; i < STUN_GOBLINS; ++i) {
        auto goblin = harmlessGoblin(STUN_GOBLIN_HITS);
        if (!goblin) {
            continue;
        }
        const double ahead = i == 1 ? STUN_GOBLIN_MIDDLE_AHEAD : STUN_GOBLIN_AHEAD;
        // For i = 0, 1 and 2 the goblins stand 2.5, 3.5 and 2.5 units ahead, and 2, 1 and 0 units
        // above the hero: a column with its middle one set back.
        goblin->body->position(hero->body->x + ahead * u, hero->body->y - STUN_GOBLIN_ABOVE * u + i * u);
        goblin->destroyed.addOnce(_run.get(), &TutorialRun::onStunGoblinDestroyed);
    }
}

void TutorialRun::onStunGoblinDestroyed(Entity&) {
    // Testing for equality shows step 4 on exactly one death, the one that completes the group.
    if (++TutorialManager::_goblinKillCount == TutorialManager::STUN_GOBLINS) {
        TutorialManager::showStep(4);
    }
}

// Turns the lesson into a normal match. The order matters: the clock and stored times move before
// the waves start, and destroy comes last because it clears the run, hud and game used until then.
void TutorialManager::endTutorial() {
    RiffwardenGame* game = _game;
    if (game == nullptr) {
        return;
    }
    engine::log("[TutorialManager] The tutorial ends; the waves start");
    // Must be taken before the clock is overwritten, or it would be zero. It is negative when the
    // clock is set back.
    const double delta = WAVES_START_TIME - Game::time;
    Game::time = WAVES_START_TIME;
    shiftDeadlines(*game, delta);
    const auto& hero = game->player;
    // Every follower fires again from the new time, not only the first.
    if (hero) {
        for (const auto& follower : hero->followers) {
            if (follower && follower->weapon) {
                follower->weapon->resetCooldown();
            }
        }
    }
    // Loops over a copy, so a chest that leaves the list while being destroyed cannot upset the
    // iteration.
    for (const auto& chest : std::vector(TownManager::treasureChestList)) {
        // Taken off first, so that clearing away a leftover chest does not count as collecting it
        // and call up step 1 again.
        chest->destroyed.removeOwner(_run.get());
        chest->destroy();
    }
    TownManager::treasureChestList.clear();
    if (const auto& solos = _hud->soloButtons) {
        solos->highlightAttackSolo = false;
        solos->hideBottom(false);
        solos->setTouchable(true);
    }
    _hud->highlightNotes(false);
    _hud->controls->setEnabled(true);
    if (hero) {
        hero->noteCount = END_NOTES;
        hero->maxNotes = GameModel::MAX_NOTES;
        hero->noteRechargeRate = _startRechargeRate;
    }
    WaveManager::start();
    GameModel::completeTutorial();
    Player::setIsInvincible(false);
    if (hero) {
        hero->disablePowerSolos = false;
        hero->disableSummonSolos = false;
    }
    GameModel::ceaseFire = false;
    if (hero) {
        hero->endPowerSolo();
    }
    pointCamera(hero);
    destroy();
}

// Ends the run from start or endTutorial. Each part is tested before use, so a call without a run,
// or a second one, does no more than clear the pointers.
void TutorialManager::destroy() {
    if (_run) {
        if (_game && _game->player && _game->player->health) {
            // The hero's and the town's signals do not belong to the run, so its listeners are
            // taken off them explicitly, while _game is still set.
            _game->player->health->hurt.removeOwner(_run.get());
        }
        TownManager::unitAdded.removeOwner(_run.get());
        // Its timers and the triggers it still listens to end here.
        _run->destroy();
        // endTutorial gets here from a delayed call owned by this very run, so the reference is
        // handed to the engine and not simply dropped in the middle of that call.
        engine::retire(std::move(_run));
        _run.reset();
    }
    if (_tutorialView) {
        _tutorialView->destroy();
        _tutorialView.reset();
    }
    if (_hud) {
        _hud->tutorial.reset();
    }
    _hud.reset();
    _firstGoblin.reset();
    _game = nullptr;
}

}  // namespace game
