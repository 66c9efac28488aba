/*
 * Drives a boss's death from its fall to its removal. `enter` locks the state machine and starts
 * the "dead" clip; a callback on that clip's clock, not a game timer, leads to `onExplodeReady`,
 * which hands the pieces to a `BodyExploder`. `update` then steps the exploder until its
 * `complete` signal leads through `onExploded` to `exit`, which destroys the unit and turns the
 * camera to the hero. `exploder` and `_done` guard the burst and the end against a second run.
 */
#include "game/units/bosses/BossDeathState.h"

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/effects/BodyExploder.h"
#include "game/effects/HitFlasher.h"
#include "game/model/UnitProps.h"
#include "game/modes/WaveManager.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double BURST_SHAKE = 1;

bool cameraWatches(const BaseUnit& boss) {
    return Camera::instance != nullptr && Camera::instance->target.get() == &boss;
}
}  // namespace

BossDeathState::BossDeathState(BaseUnit* unit, int bossWave) : UnitState(unit), _bossWave(bossWave) {}

void BossDeathState::enter() {
    stateMachine->setLocked(true);
    // The boss slides to a halt, and an attack still winding up never lands.
    unit->idle();
    startDeathFlash();
}

void BossDeathState::startDeathFlash() {
    if (view != nullptr) {
        view->playAnimation("dead", 1, false, 0, true);
        if (view->spriter) {
            view->spriter->addCallback(this, &BossDeathState::onExplodeReady, engine::Ms(EXPLODE_TIME));
        }
        if (view->hitFlasher) {
            // 20 flashes of 100 ms red and 100 ms plain would take 4000 game ms, so at normal pace
            // the burst at 1500 clip ms cuts them short.
            view->hitFlasher->numFlashes = DEATH_FLASHES;
            view->hitFlasher->interval = FLASH_INTERVAL;
            view->hitFlasher->flash(true);
        }
    }
    if (WaveManager::currentWaveIndex() == _bossWave && Camera::instance != nullptr) {
        Camera::instance->target = std::static_pointer_cast<Entity>(unit->self());
    }
}

void BossDeathState::onExplodeReady() {
    if (exploder || _done) {
        return;
    }
    const BodyExploder::Pieces pieces = view != nullptr ? view->getPieces() : BodyExploder::Pieces{};
    if (view != nullptr && view->spriter) {
        view->spriter->stop();
        // The pieces are the exploder's now: the clip no longer poses them.
        for (const auto& piece : pieces) {
            view->spriter->excludePiece(piece->name());
        }
    }
    if (view != nullptr && view->hitFlasher) {
        view->hitFlasher->destroy();
    }
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->shake(BURST_SHAKE);
    }
    Sounds::play(Sounds::FX_ZOMBIE_EXPLODE, EXPLODE_VOLUME);
    if (unit->body && Game::game != nullptr) {
        auto chest = engine::make<TreasureChest>(unit->props ? unit->props->reward : 0);
        const Body& boss = *unit->body;
        // Centred on the boss across; with the boss's top at 100 and a height of 200, the chest's
        // top lies at 100 + 0.6 * 200 = 220.
        chest->body->position(boss.midX() - chest->body->width / 2, boss.y + CHEST_DROP * boss.height);
        auto* match = dynamic_cast<RiffwardenGame*>(Game::game);
        Game::game->addEntity(chest, match != nullptr ? match->unitsLayer.get() : nullptr);
    }
    if (cameraWatches(*unit)) {
        // A heartbeat of slow motion as the pieces fly.
        hearth::Delay::call(
            this, [] { Game::slowFactor = SLOW_FACTOR; }, SLOW_START);
        hearth::Delay::call(
            this, [] { Game::slowFactor = 1; }, SLOW_END);
    }
    exploder = engine::make<BodyExploder>();
    // Connected before `explode`, so a completion during that call would be heard too.
    exploder->complete.addOnce(this, &BossDeathState::onExploded);
    exploder->explode(pieces, EXPLODE_SPEED, true);
    // With no pieces there is none whose fading could end the state, so the end is called by hand.
    if (exploder->numPieces() == 0) {
        onExploded();
    }
}

void BossDeathState::update(double) {
    if (exploder) {
        // The last step can end the state and release `exploder`; this reference keeps it alive
        // until its `update` returns.
        std::shared_ptr<BodyExploder> pinned = exploder;
        pinned->update();
    }
}

void BossDeathState::onExploded() {
    exit();
}

void BossDeathState::exit() {
    if (_done) {
        return;
    }
    // Set before `destroy`, so a call back into `exit` from there returns at once.
    _done = true;
    auto pinned = unit->self();
    if (!unit->isDestroyed()) {
        unit->destroy();
    }
    // Done in whatever wave the boss died, whether or not the camera was following it.
    if (Camera::instance != nullptr && unit->player()) {
        Camera::instance->target = unit->player();
    }
}

void BossDeathState::releaseReferences() {
    UnitState::releaseReferences();
    if (exploder) {
        exploder->destroy();
        engine::retire(std::move(exploder));
        exploder.reset();
    }
}

}  // namespace game
