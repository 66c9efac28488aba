#include "game/projectiles/Bullet.h"

#include <algorithm>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Weapon.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr double HIT_PADDING = 0.8;       // of the boxes' size, about their centres
constexpr double DECAY_FLOOR = 0.25;      // of the damage, reached after 15 frames
constexpr double DECAY_STEP = 0.05;       // of the damage, per frame once past one unit size
constexpr double SHRINK_SPEED = 0.075;    // of the view's scale, per target frame
constexpr double EXPLOSION_REACH = 0.25;  // in unit sizes
}  // namespace

Bullet::Bullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage)
    : owner(std::move(owner)), viewClass(viewClass), physicalDamage(physicalDamage) {}

void Bullet::init() {
    create(viewClass);
}

void Bullet::create(ViewClass viewClass) {
    if (viewClass == nullptr) {
        return;
    }
    physics = std::make_shared<Physics>(this);
    view = viewClass(this);
    body = Body::create(this);
    const int side = std::min(view->width(), view->height());
    body->setSize(side, side, side >> 1);
}

void Bullet::reset() {
    _travelled = 0;
    damageDecayValue = 1;
    decay = false;
    explosionPoint.reset();
    Entity::reset();
}

void Bullet::update() {
    // Pinned: a hit or the end of the flight may drop the last owner.
    auto pinned = self();
    age += Game::frameDelta;
    Entity::update();
    if (isDestroyed() || !body) {
        return;
    }
    const Body& area = *body->hitAreas.front();
    isVisible = Game::game == nullptr || Game::game->checkVisibility(area);
    if (dieOffscreen && !isVisible) {
        destroyAndPool();
        return;
    }
    // Once per frame, not scaled: the decay is counted in frames.
    if (damageDecay && _travelled > Game::unitSize() && damageDecayValue > DECAY_FLOOR) {
        damageDecayValue = std::max(DECAY_FLOOR, damageDecayValue - DECAY_STEP);
    }
    _travelled += physics ? physics->lastMoveDistance : 0;
    if (!decay && _travelled > static_cast<double>(Game::unitSize()) * range) {
        decay = true;
    }
    if (explosionPoint &&
        area.distanceToPt(explosionPoint->x, explosionPoint->y) < Game::unitSize() * EXPLOSION_REACH) {
        if (owner && owner->weapon) {
            std::shared_ptr<Weapon> weapon = owner->weapon;
            weapon->bulletHit(nullptr, this);
        }
        destroyAndPool();
        return;
    }
    if (decay) {
        if (view) {
            view->setScale(view->scale() - SHRINK_SPEED * Game::frameFactor);
            if (view->scale() <= 0) {
                destroyAndPool();
            }
        }
        return;
    }
    checkCollisions();
}

bool Bullet::hasHit(const Entity& target) const {
    return std::any_of(_hit.begin(), _hit.end(), [&target](const auto& hit) { return hit.lock().get() == &target; });
}

void Bullet::checkCollisions() {
    if (!view || !view->sprite || !targets || !body) {
        return;
    }
    // The list is the world's, live; it is only read until the one hit below.
    const EntityList& list = *targets;
    for (auto candidate = list.rbegin(); candidate != list.rend(); ++candidate) {
        // Most targets are nowhere near: the cheap test of the boxes comes first, the rest only for those touched.
        const Entity& touched = **candidate;
        if (touched.skipCollision || !body->testCollision(touched, HIT_PADDING)) {
            continue;
        }
        const std::shared_ptr<Entity> target = *candidate;
        auto* unit = dynamic_cast<BaseUnit*>(target.get());
        const bool joiningAlly = unit != nullptr &&
                                 (unit->type == UnitTypes::FOLLOWER || unit->type == UnitTypes::ZOMBOMB) &&
                                 unit->isSpawning;
        if (joiningAlly || hasHit(*target) || target->isDead()) {
            continue;
        }
        if (unit != nullptr && unit->checkShieldHit(*this, owner)) {
            return;
        }
        if (owner && owner->weapon) {
            std::shared_ptr<Weapon> weapon = owner->weapon;
            weapon->bulletHit(target, this);
        }
        // The blow may have ended the match, and this projectile with it.
        if (isDestroyed()) {
            return;
        }
        if (!passThroughEnemies) {
            destroyAndPool();
            return;
        }
        _hit.push_back(target);
        onUnitHit(target);
        return;
    }
}

void Bullet::onUnitHit(const std::shared_ptr<Entity>&) {}

void Bullet::destroyAndPool() {
    destroy();
    reset();
    explosionPoint.reset();
    _hit.clear();
    if (owner) {
        if (owner->weapon && owner->weapon->currentBullet.get() == this) {
            engine::retire(std::move(owner->weapon->currentBullet));
            owner->weapon->currentBullet.reset();
        }
        engine::retire(std::move(owner));
        owner.reset();
    }
    if (view) {
        view->releaseEmitter();
    }
}

void Bullet::releaseReferences() {
    Entity::releaseReferences();
    engine::retire(std::move(owner));
    owner.reset();
    _hit.clear();
}

}  // namespace game
