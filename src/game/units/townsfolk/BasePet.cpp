#include "game/units/townsfolk/BasePet.h"

#include <algorithm>
#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
constexpr double FAR = 1.5;        // of the slow distance: beyond it, the full pace
constexpr double REST = 0.5;       // of the slow distance: within it, the pet rests
constexpr double RUN_PACE = 1.25;  // of the move's speed, for the run animation
constexpr double NEAR_PACE = 0.5;  // the least pace of the run while it eases in, and its share of the speed
}  // namespace

BasePet::BasePet(std::shared_ptr<Player> hero) : BaseUnit(UnitTypes::PET, 1) {
    setPlayer(std::move(hero));
}

void BasePet::init() {
    setUpPet();
    create(&viewOf<BaseUnitView>);
}

void BasePet::setUpPet() {
    props = std::make_shared<UnitProps>();
    props->runSpeed = 1;
    slowDistance = SLOW_DISTANCE * Game::unitSize();
}

void BasePet::update() {
    physics->update();
    const auto& hero = player();
    if (!hero || !hero->body) {
        return;
    }
    const Body& him = *hero->body;
    const bool heroFacesRight = hero->view && hero->view->faceRight();
    const double x = heroFacesRight ? him.x + him.width + body->width : him.x - body->width;
    moveTo(static_cast<int>(engine::toInt(x)), static_cast<int>(engine::toInt(him.y)), 1);
    if (view) {
        view->setFaceRight(him.midX() > body->midX());
    }
}

void BasePet::moveTo(int toX, int toY, double speed) {
    tx = toX;
    ty = toY;
    const auto& hero = player();
    if (!hero || hero->isDead()) {
        idle();
        return;
    }
    baseSpeed = BASE_SPEED_SHARE * speed;
    maxSpeed = speed;
    const double dx = tx - body->midX();
    // It comes into the town level, whatever its aim.
    const double dy = body->x < TownManager::minX() ? 0 : ty - body->y;
    d = std::hypot(dx, dy);
    const double s = slowDistance;
    const double w = hero->walkSpeed();
    if (d <= REST * s) {
        idle();
        return;
    }
    moveAngle = std::atan2(dy, dx);
    if (d > FAR * s) {
        unitView->playAnimation("run", RUN_PACE * maxSpeed);
        physics->setAngle(moveAngle, maxSpeed * w);
    } else if (d > s) {
        unitView->playAnimation("run", RUN_PACE * baseSpeed);
        physics->setAngle(moveAngle, baseSpeed * w);
    } else {
        const double eased = baseSpeed * d / s;
        unitView->playAnimation("run", std::max(eased, NEAR_PACE));
        physics->setAngle(moveAngle, eased * w * NEAR_PACE);
    }
    faceRunDirection();
}

}  // namespace game
