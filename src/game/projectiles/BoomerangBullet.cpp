#include "game/projectiles/BoomerangBullet.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"

namespace game {

namespace {
constexpr double HIDDEN_TIME = 100;     // game ms in the thrower's hand, unseen
constexpr double OUTBOUND_SHARE = 0.5;  // of the range, flown before it brakes
constexpr double BRAKE_DRAG = 0.95;     // of the velocity kept per frame while braking
constexpr double TURN_SPEED = 0.05;     // in unit sizes: slower than this (|vx| + |vy|) it turns back
constexpr double RETURN_GAIN = 0.01;    // in unit sizes, added to the return speed per frame
constexpr double SHRINK_SPEED = 0.075;  // of the view's scale per target frame, once told to decay
}  // namespace

BoomerangBullet::BoomerangBullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage)
    : Bullet(std::move(owner), viewClass, physicalDamage) {}

void BoomerangBullet::init() {
    Bullet::init();
    passThroughEnemies = true;
    returnSpeed = RETURN_GAIN * Game::unitSize();
    if (view) {
        view->alpha = 0;
    }
}

void BoomerangBullet::reset() {
    isReturning = false;
    isSlowing = false;
    returnPower = 0;
    flown = 0;
    Bullet::reset();
}

void BoomerangBullet::update() {
    // Pinned: the catch may drop the last owner of the throw.
    auto pinned = self();
    Entity::update();
    if (isDestroyed() || !body || !physics) {
        return;
    }
    age += Game::frameDelta;
    if (view && age > HIDDEN_TIME && view->alpha == 0) {
        view->alpha = 1;
    }
    isVisible = Game::game == nullptr || Game::game->checkVisibility(*body->hitAreas.front());
    const double unit = Game::unitSize();
    if (!isSlowing && !isReturning) {
        flown += std::isnan(physics->lastMoveDistance) ? 0 : physics->lastMoveDistance;
        if (flown > OUTBOUND_SHARE * unit * range) {
            isSlowing = true;
            physics->drag = BRAKE_DRAG;
        }
    }
    if (isSlowing) {
        if (std::abs(physics->vx) + std::abs(physics->vy) < TURN_SPEED * unit) {
            isSlowing = false;
            isReturning = true;
            // The way back hits everything once more.
            clearHits();
        }
        returnPower = returnSpeed;
    }
    if (isReturning && owner && owner->body) {
        const Body& home = *owner->body;
        physics->setAngle(body->getAngleToPoint(body->midX() - home.midX(), body->midY() - home.midY()), returnPower);
        returnPower += returnSpeed;
        if (home.testCollision(*this)) {
            destroyAndPool();
            return;
        }
    }
    if (decay && view) {
        view->setScale(view->scale() - SHRINK_SPEED * Game::frameFactor);
        if (view->scale() <= 0) {
            destroyAndPool();
            return;
        }
    }
    checkCollisions();
}

}  // namespace game
