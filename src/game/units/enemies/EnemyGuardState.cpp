#include "game/units/enemies/EnemyGuardState.h"

#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/EnemyAttackState.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
constexpr double DRIFT = 0.1;         // in unit sizes per target frame, off the right edge
constexpr double GONE_PAST = 0.2;     // in unit sizes beyond the view's right edge
constexpr double TRACK_SLACK = 0.25;  // in unit sizes of height difference it lets be
constexpr double TRACK_SPEED = 0.35;  // of the hero's walk speed
}  // namespace

EnemyGuardState::EnemyGuardState(BaseUnit* unit) : UnitState(unit), startTime(Game::time) {}

void EnemyGuardState::enter() {
    if (!player) {
        player = unit->player();
    }
    unit->idle(true);
    unit->attackTarget = player;
    _awaitingHero = !player;
}

void EnemyGuardState::update(double) {
    // A unit made before the match had its hero meets him here.
    if (!player) {
        player = unit->player();
    }
    if (_awaitingHero && player) {
        _awaitingHero = false;
        unit->attackTarget = player;
    }
    const std::shared_ptr<Entity> target = unit->attackTarget;
    if (!target || target->isDead()) {
        return;
    }
    const bool beholder = unit->props && unit->props->type.rfind("beholder", 0) == 0;
    bool ready = unit->weapon && unit->weapon->canAttack();
    if (beholder && (attackCount >= maxAttacks || Game::time - startTime < BEHOLDER_WAIT)) {
        ready = false;
    }
    if (ready) {
        unit->changeState(EnemyAttackState::attackStateOf(*unit));
        ++attackCount;
    }
    if (beholder) {
        updateBeholder();
    }
    unit->faceAttackTarget();
}

void EnemyGuardState::updateBeholder() {
    const double u = Game::unitSize();
    Body& body = *unit->body;
    if (attackCount >= maxAttacks) {
        body.x += DRIFT * u * Game::frameFactor;
        if (body.x > Camera::viewPort.x + Camera::viewPort.width + GONE_PAST * u) {
            unit->destroy();
        }
        return;
    }
    Camera::lockToRight(*unit);
    if (!player || !player->body) {
        return;
    }
    const int gap = player->body->midY() - body.midY();
    if (std::abs(gap) > TRACK_SLACK * u) {
        unit->physics->setAngle(gap > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2,
                                TRACK_SPEED * player->walkSpeed());
    } else {
        unit->physics->drag = BaseUnit::IDLE_DRAG;
    }
}

}  // namespace game
