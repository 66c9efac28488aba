/*
 * Steers a survival enemy by the distance to a private point near the hero: far from it the unit
 * runs straight to the point, or to its camp if it has one, and close to it the unit circles.
 * Entering draws the first point and circling side, and each update refreshes them on separate
 * timers. An attack takes precedence over moving, and changes the state at once. A camp is taken
 * by a delayed call booked in init, so leaving the state has to cancel that call if it is still
 * pending.
 */
#include "game/units/enemies/EnemyStrafeMoveState.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Weapon.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyAttackState.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/Skeleton.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double CAMP_CHANCE = 0.65;      // of a goblin, imp or skeleton
constexpr double CAMP_DELAY = 50;         // game ms after the making: where it then stands is its post
constexpr double POINT_SPREAD = 2;        // in unit sizes either way of the hero
constexpr double CLOSE_IN = 0.4;          // of the view's height: nearer than this to its point, it circles
constexpr double AT_POST = 0.5;           // in unit sizes
constexpr double RUN_START_SPREAD = 300;  // clip ms
}  // namespace

EnemyStrafeMoveState::EnemyStrafeMoveState(BaseUnit* unit) : UnitState(unit) {
    // The offsets are drawn once and reused at every refresh, so each unit keeps its own place
    // around the hero and a group does not run to a single spot.
    xOffset = engine::random().between(-1, 1);
    yOffset = engine::random().between(-1, 1);
}

void EnemyStrafeMoveState::init() {
    UnitState::init();
    const bool mayCamp = dynamic_cast<Goblin*>(unit) != nullptr || dynamic_cast<Imp*>(unit) != nullptr ||
                         dynamic_cast<Skeleton*>(unit) != nullptr;
    // The roll is made once: about 65 in 100 of these units camp.
    if (mayCamp && engine::random().next() < CAMP_CHANCE) {
        _campPending = true;
        hearth::Delay::call(this, &EnemyStrafeMoveState::cacheCampPt, CAMP_DELAY);
    }
}

void EnemyStrafeMoveState::cacheCampPt() {
    _campPending = false;
    if (unit != nullptr && unit->body) {
        campPt = engine::Point{unit->body->x, unit->body->y};
    }
}

void EnemyStrafeMoveState::enter() {
    if (!player) {
        player = unit->player();
    }
    if (unit->weapon) {
        unit->weapon->targets = TownManager::allTargets;
    }
    lastTargetCheck = Game::time;
    lastStrafeChange = Game::time;
    updateTarget();
    changeStrafeDir();
}

void EnemyStrafeMoveState::exit() {
    // The delayed call is bound to this object and must not fire after the state has been left. A
    // unit that leaves before the delay is over gets no camp from it.
    if (_campPending) {
        _campPending = false;
        hearth::Delay::remove(this, &EnemyStrafeMoveState::cacheCampPt);
    }
}

void EnemyStrafeMoveState::updateTarget() {
    if (!player || !player->body) {
        return;
    }
    const double reach = POINT_SPREAD * Game::unitSize();
    // With a unit size of 40 the reach is 80, so an xOffset of 0.5 puts the point 40 to the left
    // of the hero's middle and -0.5 puts it 40 to the right.
    targetPt.x = player->body->midX() - reach * xOffset;
    targetPt.y = player->body->midY() - reach * yOffset;
}

void EnemyStrafeMoveState::changeStrafeDir() {
    strafeDir = engine::random().next() < 0.5 ? STRAFE_LEFT : STRAFE_RIGHT;
}

void EnemyStrafeMoveState::update(double) {
    // A unit made before the match had its hero meets him here.
    if (!player) {
        player = unit->player();
    }
    if (!player || player->isDead()) {
        unit->idle();
        return;
    }
    // Set before the range check below, because the attack states face attackTarget: whatever
    // comes into reach sets off the attack, but the unit turns to the hero.
    unit->chaseTarget = player;
    unit->attackTarget = player;
    if (Game::time - lastTargetCheck > TARGET_INTERVAL) {
        updateTarget();
        lastTargetCheck = Game::time;
    }
    if (Game::time - lastStrafeChange > STRAFE_INTERVAL) {
        changeStrafeDir();
        lastStrafeChange = Game::time;
    }
    const Body& body = *unit->body;
    // Both sides are in world coordinates: with the view's top at 100 and a bar of 60, a unit
    // whose middle is at 150 counts as hidden.
    const bool underTopBar = body.midY() < Camera::viewPort.y + EnemyTown::topBarHeight();
    if (!underTopBar && unit->weapon && unit->isFullyVisible && unit->weapon->canAttack()) {
        const EntityList* inRange = unit->weapon->getTargetsInRange();
        if (inRange != nullptr && !inRange->empty()) {
            attackTarget();
            // The state has already been changed here; going on would start a run over the
            // attack's clip and give the unit speed again.
            return;
        }
    }
    dx = static_cast<int>(engine::toInt(targetPt.x - body.midX()));
    dy = static_cast<int>(engine::toInt(targetPt.y - body.midY()));
    d = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
    // In a view 600 high the limit is 240: at 300 from its point a unit runs straight, at 200 it
    // circles. The test uses the hero's point for campers too, which is what draws them from their
    // camp.
    if (d > CLOSE_IN * Camera::viewPort.height) {
        if (campPt) {
            dx = static_cast<int>(engine::toInt(campPt->x - body.midX()));
            dy = static_cast<int>(engine::toInt(campPt->y - body.midY()));
            d = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
        }
        // For a camper d is now the distance to its camp, so within half a unit size of it no new
        // run is started.
        if (d > AT_POST * Game::unitSize()) {
            moveTowards();
        }
    } else {
        moveTowards(true);
    }
    unit->faceAttackTarget();
}

void EnemyStrafeMoveState::attackTarget() {
    unit->physics->vx = 0;
    unit->physics->vy = 0;
    unit->changeState(EnemyAttackState::attackStateOf(*unit));
}

void EnemyStrafeMoveState::moveTowards(bool strafe) {
    if (unit->unitView) {
        unit->unitView->playAnimation("run", 1, true,
                                      static_cast<int>(engine::toInt(engine::random().next() * RUN_START_SPREAD)));
    }
    double heading = unit->body->getAngleToPoint(dx, dy) - std::numbers::pi;
    if (strafe) {
        // A quarter turn off the line to the point. As dx and dy are measured afresh at each
        // update, the sideways run bends into a circle around it.
        heading += strafeDir == STRAFE_RIGHT ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    }
    unit->physics->setAngle(heading, unit->walkSpeed());
    unit->physics->drag = 1;
}

}  // namespace game
