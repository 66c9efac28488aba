/*
 * Steers a unit west by setting a goal in targetMoveTo and turning it into an angle and a speed in
 * moveTo. Both run again on each update, so the course is corrected as the unit moves and after
 * anything has pushed it aside. Once the unit is dead or exploding the state leaves its physics
 * alone.
 */
#include "game/units/enemies/KamikazeMoveState.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/hero/Player.h"

namespace game {

void KamikazeMoveState::enter() {
    update(0);
}

void KamikazeMoveState::update(double) {
    if (unit->isExploding || unit->isDead()) {
        return;
    }
    targetMoveTo(false);
    moveTo();
}

void KamikazeMoveState::targetMoveTo(bool targetPlayer) {
    unit->chaseTarget = targetPlayer ? std::static_pointer_cast<Entity>(unit->player()) : EnemyTown::townCenter();
    const double worldHeight = Game::world && Game::world->body ? Game::world->body->height : 0;
    // The point does not depend on the chase target: in a world 800 high it is {0, 400} either
    // way.
    unit->moveToPt = {0, worldHeight / 2};
}

void KamikazeMoveState::moveTo() {
    if (!unit->body) {
        return;
    }
    const Body& body = *unit->body;
    dx = static_cast<int>(engine::toInt(unit->moveToPt.x - body.midX()));
    dy = static_cast<int>(engine::toInt(unit->moveToPt.y - body.midY()));
    // East of the town it keeps to its lane.
    if (body.x > TownManager::maxX()) {
        dy = 0;
    }
    if (view != nullptr) {
        view->playAnimation("run", 1, true,
                            static_cast<int>(engine::toInt(engine::random().next() * RUN_START_SPREAD)));
        view->setFaceRight(false);
    }
    // The half turn matches the one in VaroAttackState: getAngleToPoint and setAngle count from
    // opposite directions.
    unit->physics->setAngle(body.getAngleToPoint(dx, dy) - std::numbers::pi, unit->walkSpeed());
    unit->physics->drag = 1;
}

}  // namespace game
