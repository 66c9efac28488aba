#include "game/projectiles/BouncingBullet.h"

#include <climits>
#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/BombBullet.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double THRUST = 0.03;         // in unit sizes, gained by the steering speed per frame
constexpr double START_POWER = 10;      // of the thrust, the steering speed at the throw
constexpr double REBOUND_SPEED = -0.5;  // of the velocity, turned back at a strike
constexpr double REBOUND_DRAG = 0.95;   // of the velocity kept per frame from the first strike on

// Gone from the match counts as fallen: a foe taken away without dying is never struck again.
bool isGone(const Entity& target) {
    return target.isDestroyed() || target.isDead();
}
}  // namespace

BouncingBullet::BouncingBullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage)
    : Bullet(std::move(owner), viewClass, physicalDamage) {}

void BouncingBullet::init() {
    Bullet::init();
    passThroughEnemies = true;
    thrustSpeed = THRUST * Game::unitSize();
    currentPower = START_POWER * thrustSpeed;
}

std::shared_ptr<Entity> BouncingBullet::getTarget() {
    std::shared_ptr<Entity> best;
    int nearest = INT_MAX;
    if (TownManager::enemies && body) {
        const EntityList& list = *TownManager::enemies;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const std::shared_ptr<Entity>& enemy = *it;
            if (!enemy->isVisible || isGone(*enemy) || enemy->skipCollision || !enemy->body ||
                dynamic_cast<const BombBullet*>(enemy.get()) != nullptr) {
                continue;
            }
            const Body& area = *enemy->body->hitAreas.front();
            const auto distance =
                static_cast<int>(engine::toInt(std::hypot(area.midX() - body->midX(), area.midY() - body->midY())));
            if (distance < nearest) {
                nearest = distance;
                best = enemy;
            }
        }
    }
    _currentTarget = best;
    return best;
}

void BouncingBullet::update() {
    // Pinned: the last strike may drop the last owner of the throw.
    auto pinned = self();
    age += Game::frameDelta;
    std::shared_ptr<Entity> target = _currentTarget.lock();
    if (!target || isGone(*target)) {
        target = getTarget();
    }
    if (!target) {
        destroyAndPool();
        return;
    }
    Entity::update();
    if (isDestroyed() || !body || !physics) {
        return;
    }
    isVisible = Game::game == nullptr || Game::game->checkVisibility(*body->hitAreas.front());
    if (isRebounding) {
        return;
    }
    const Body& aim = *target->body->hitAreas.front();
    physics->setAngle(std::atan2(aim.midY() - body->midY(), aim.midX() - body->midX()), currentPower);
    currentPower += thrustSpeed;
    checkCollisions();
}

void BouncingBullet::onUnitHit(const std::shared_ptr<Entity>&) {
    ++numHits;
    if (numHits >= maxHits) {
        destroyAndPool();
        return;
    }
    getTarget();
    isRebounding = true;
    if (physics) {
        physics->vx *= REBOUND_SPEED;
        physics->vy *= REBOUND_SPEED;
        physics->drag = REBOUND_DRAG;
    }
    hearth::Delay::call(this, &BouncingBullet::endRebound, REBOUND_TIME);
}

void BouncingBullet::endRebound() {
    isRebounding = false;
    currentPower = thrustSpeed;
    clearHits();
}

void BouncingBullet::destroyAndPool() {
    Bullet::destroyAndPool();
    hearth::Delay::remove(this, &BouncingBullet::endRebound);
}

void BouncingBullet::releaseReferences() {
    Bullet::releaseReferences();
    _currentTarget.reset();
}

}  // namespace game
