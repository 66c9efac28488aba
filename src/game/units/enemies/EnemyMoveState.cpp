#include "game/units/enemies/EnemyMoveState.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Weapon.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyAttackState.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
constexpr double FOUNTAIN_AIM_X = 0.8;         // of the fountain's width, from the world's left edge
constexpr double FOUNTAIN_AIM_SPREAD_X = 0.5;  // in unit sizes, at random beyond that
constexpr double FOUNTAIN_AIM_SPREAD_Y = 0.5;  // in unit sizes, either way of the fountain's middle
constexpr double BESIDE_TARGET = 1;            // in unit sizes, on this side of a chased target
constexpr double CLIMB_WEST_OF = 0.8;          // of the town's right edge: west of it the bottom strip climbs
constexpr double BOTTOM_STRIP = 1;             // in unit sizes above the town's bottom edge
constexpr double CLIMB = -10;                  // in unit sizes: steeply up
constexpr double LANE_EAST_OF = 0.35;          // of the town's width: east of it enemies keep to their lane
constexpr double ARRIVED = 2;                  // in unit sizes from the aim point
constexpr double RUN_START_SPREAD = 300;       // clip ms
}  // namespace

EnemyMoveState::EnemyMoveState(BaseUnit* unit) : UnitState(unit) {}

void EnemyMoveState::enter() {
    if (!unit->chaseTarget) {
        targetTownCenter();
    }
}

void EnemyMoveState::update(double) {
    // A unit made before the match had its hero meets him here.
    if (!player) {
        player = unit->player();
    }
    if (unit->isHatching() || !player || player->isDead() || EnemyTown::isFountainDead()) {
        unit->idle();
        return;
    }
    if (unit->isVisible || unit->isBoss) {
        // Once after the hero, a visible enemy stays after him.
        if (unit->chaseTarget != player && unit->canSeePlayer() && unit->canChasePlayer()) {
            targetPlayer();
        }
    } else {
        targetTownCenter();
    }
    if (unit->body->x > TownManager::maxX()) {
        moveTowards();
        return;
    }
    if (Game::time - lastStateChange <= SCAN_INTERVAL) {
        return;
    }
    lastStateChange = Game::time;
    std::shared_ptr<Entity> candidate;
    if (unit->isFullyVisible) {
        candidate = unit->checkTarget(player);
    }
    if (!candidate) {
        candidate = unit->checkTargets();
    }
    const bool chaseTargetInRange =
        candidate != unit->chaseTarget && unit->chaseTarget && unit->checkTarget(unit->chaseTarget) != nullptr;
    if (GameModel::ceaseFire) {
        candidate.reset();
    }
    if (candidate && unit->weapon && unit->weapon->canAttack() && engine::random().next() < unit->attackChance) {
        // The hero is only attacked from wholly on screen; otherwise this look changes nothing.
        if (candidate != player || unit->isFullyVisible) {
            unit->attackTarget = candidate;
            attackTarget();
        }
    } else if (candidate != unit->chaseTarget && !chaseTargetInRange) {
        moveTowards();
    } else if (!unit->stopWhenInRange) {
        moveTowards();
    } else {
        unit->idle();
    }
}

void EnemyMoveState::targetTownCenter() {
    unit->chaseTarget = EnemyTown::townCenter();
    calculateMoveTo();
}

void EnemyMoveState::targetPlayer() {
    unit->chaseTarget = player;
    calculateMoveTo();
}

void EnemyMoveState::attackTarget() {
    unit->physics->vx = 0;
    unit->physics->vy = 0;
    if (unit->weapon && unit->weapon->canAttack() && unit->attackTarget && !unit->attackTarget->isDead()) {
        unit->changeState(EnemyAttackState::attackStateOf(*unit));
        return;
    }
    unit->idle();
    lastStateChange = Game::time;
    unit->faceAttackTarget();
}

void EnemyMoveState::calculateMoveTo() {
    _hasMoveTo = true;
    const std::shared_ptr<Entity>& target = unit->chaseTarget;
    if (!target || !target->body) {
        _hasMoveTo = false;
        return;
    }
    const double u = Game::unitSize();
    if (target == EnemyTown::townCenter()) {
        const Body& fountain = *target->body;
        const int spread = static_cast<int>(engine::toInt(FOUNTAIN_AIM_SPREAD_Y * u));
        const double offset =
            unit->props && unit->props->type == "varo" ? 0 : engine::random().between(-spread, spread);
        unit->moveToPt.x = FOUNTAIN_AIM_X * fountain.width + engine::random().next() * FOUNTAIN_AIM_SPREAD_X * u;
        unit->moveToPt.y = fountain.y + fountain.height / 2 + offset;
        return;
    }
    const Body& chased = *target->body;
    const double side = chased.x > unit->body->x ? -BESIDE_TARGET : BESIDE_TARGET;
    unit->moveToPt.x = chased.midX() + side * u;
    unit->moveToPt.y = chased.midY();
}

void EnemyMoveState::moveTowards() {
    if (unit->chaseTarget == player || !_hasMoveTo) {
        calculateMoveTo();
    }
    const Body& body = *unit->body;
    dx = static_cast<int>(engine::toInt(unit->moveToPt.x - body.midX()));
    dy = static_cast<int>(engine::toInt(unit->moveToPt.y - body.midY()));
    const double u = Game::unitSize();
    if (unit->chaseTarget && unit->chaseTarget == EnemyTown::townCenter()) {
        if (body.x < CLIMB_WEST_OF * TownManager::maxX() && body.y > TownManager::maxY() - BOTTOM_STRIP * u) {
            dy = static_cast<int>(engine::toInt(CLIMB * u));
        } else if (body.x > LANE_EAST_OF * TownManager::innerBounds.width) {
            dy = 0;
        }
    }
    d = static_cast<int>(engine::toInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
    if (d < ARRIVED * u) {
        unit->idle();
        _hasMoveTo = false;
        return;
    }
    if (unit->unitView) {
        unit->unitView->playAnimation("run", 1, true,
                                      static_cast<int>(engine::toInt(engine::random().next() * RUN_START_SPREAD)));
    }
    lastStateChange = Game::time;
    unit->physics->setAngle(body.getAngleToPoint(dx, dy) - std::numbers::pi, unit->walkSpeed());
    unit->physics->drag = 1;
    if (unit->unitView) {
        unit->unitView->setFaceRight(unit->physics->vx > 0);
    }
}

}  // namespace game
