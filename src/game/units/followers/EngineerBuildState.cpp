/*
 * Fills the engineer's buildProgress while the hero stands idle, then has him place the turret.
 * The progress lives on the Engineer, not in this state, so it outlasts an interruption; the pace
 * and the ratchet sound belong to one stay in the state.
 */
#include "game/units/followers/EngineerBuildState.h"

#include "engine/audio/SoundInstance.h"
#include "engine/core/Random.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Engineer.h"
#include "game/units/followers/FollowState.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
// The pace runs from 0.9 to 1.1, so a build of 4500 ms takes roughly 4100 to 5000 ms without a
// speed boost.
constexpr double SKILL_BASE = 0.9;  // of the build's pace, plus up to SKILL_SPREAD at random
constexpr double SKILL_SPREAD = 0.2;
constexpr double REST_AFTER_BUILD = 0.5;  // of the build time
constexpr double RATCHET_VOLUME = 1;
}  // namespace

void EngineerBuildState::enter() {
    engineer = dynamic_cast<Engineer*>(unit);
    if (unit->unitView) {
        unit->unitView->playAnimation("build");
    }
    buildSkill = SKILL_BASE + SKILL_SPREAD * engine::random().next();
    // Any earlier ratchet is silenced first, as its handle is about to be overwritten and could
    // not be stopped afterwards.
    stopRatchet();
    if (auto sound = Sounds::fxGroup().getSound(Sounds::FX_RATCHET)) {
        ratchetSound = sound->play(RATCHET_VOLUME, engine::Ms{0}, RATCHET_LOOPS);
    }
}

void EngineerBuildState::update(double) {
    const std::shared_ptr<Player>& hero = unit->player();
    if (engineer == nullptr || !hero || !hero->isIdle()) {
        unit->changeState<FollowState>();
        return;
    }
    // A 45 ms frame at a pace of 1 and no boost adds 0.01 of a 4500 ms build.
    engineer->buildProgress += Game::frameDelta / engineer->buildTime * buildSkill * Player::speedBoost;
    if (engineer->buildProgress > 1) {
        // All of this comes before the change of state, because exit() clears the engineer
        // pointer. The rest is half the build time, 2250 ms for 4500.
        engineer->buildProgress = 0;
        engineer->buildCooldown = static_cast<int>(engine::toInt(REST_AFTER_BUILD * engineer->buildTime));
        engineer->addTurret();
        unit->changeState<FollowState>();
    }
}

void EngineerBuildState::exit() {
    engineer = nullptr;
    stopRatchet();
}

void EngineerBuildState::releaseReferences() {
    UnitState::releaseReferences();
    // The sound is stopped here as well, so it does not depend on exit() having run.
    stopRatchet();
}

void EngineerBuildState::stopRatchet() {
    if (ratchetSound) {
        ratchetSound->stop();
        ratchetSound.reset();
    }
}

}  // namespace game
