#include "game/units/hero/PlayerRunState.h"

#include <cmath>
#include <numbers>

#include "engine/core/Numbers.h"
#include "game/core/Physics.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double JOG_BELOW = 0.65;  // walk factor under which the hero jogs
constexpr double BOOSTED_CLIP_SPEED = 1.3;
constexpr double FACING_DEAD_ZONE = 0.01;  // horizontal speed that keeps the last facing
}  // namespace

PlayerRunState::PlayerRunState(Player* hero) : UnitState(hero), _hero(hero) {}

void PlayerRunState::enter() {
    _hero->unitView->alpha = 1;
    _hero->unitView->playAnimation("run");
}

void PlayerRunState::exit() {
    _hero->idle();
}

void PlayerRunState::update(double) {
    Player& hero = *_hero;
    const double speed = static_cast<double>(engine::toInt(hero.walkSpeed() * hero.walkFactor));
    hero.unitView->playAnimation(hero.walkFactor < JOG_BELOW ? "run_slow" : "run");
    if (auto clip = hero.unitView->spriter) {
        clip->playback().playbackSpeed = Player::speedBoost == 1 ? 1 : BOOSTED_CLIP_SPEED;
    }
    hero.moveAngle = std::atan2(-hero.moveToPt.y, -hero.moveToPt.x);
    hero.physics->setAngle(hero.moveAngle - std::numbers::pi, speed);
    // The hero's art faces right unmirrored, so its flag is set while it runs left.
    if (hero.physics->vx < -FACING_DEAD_ZONE) {
        hero.unitView->setFaceRight(true);
    } else if (hero.physics->vx > FACING_DEAD_ZONE) {
        hero.unitView->setFaceRight(false);
    }
}

}  // namespace game
