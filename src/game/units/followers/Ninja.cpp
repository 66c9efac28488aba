/*
 * Throws stars through delayed calls instead of the base attack. An attack sorts the enemies in
 * reach by distance and schedules the volley; each throwStar then checks again that ninja and
 * target are still there, and aims at where the target stands by then. Besides this the ninja
 * keeps a separate hit box, which init hangs on the body and update moves along with it.
 */
#include "game/units/followers/Ninja.h"

#include <algorithm>
#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/followers/NinjaThrowingStarView.h"
#include "game/units/followers/NinjaView.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 5;
constexpr double HIT_VOLUME = 0.2;
constexpr double HAND_HEIGHT = 0.2;  // of the body's height, from its top: where a star leaves
constexpr const char* HEAD = "Ninja_head";
}  // namespace

Ninja::Ninja(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Ninja::init() {
    props = UnitProps::create("ninja", level);
    bulletViewClass = &viewOf<NinjaThrowingStarView>;
    isBackRow = false;
    hasAngledAttacks = false;
    create(&viewOf<NinjaView>);
    if (weapon) {
        weapon->autoSteps = 0;
        weapon->shotSound = Sounds::FX_SHOOT_SHURIKEN;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_SWORD2;
        weapon->hitVolume = HIT_VOLUME;
    }
    // A clone, so that update can lift the hit box to the head without moving the body itself.
    hitBody = body->clone();
    body->hitAreas = {hitBody};
}

void Ninja::update() {
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || !body || !hitBody) {
        return;
    }
    // Back to the body first, so the box comes down by itself once the throw is over; the head
    // changes only y.
    hitBody->x = body->x;
    hitBody->y = body->y;
    if (!unitView || !unitView->spriter || unitView->currentAnimation() != "attack") {
        return;
    }
    engine::Image* head = unitView->spriter->getImage(HEAD);
    if (head != nullptr && Game::worldSprite && head->root() == Game::worldSprite->root()) {
        hitBody->y = head->getTransformationMatrix(Game::worldSprite.get()).apply({0, 0}).y;
    }
}

int Ninja::sortByDistance(const Entity& obj1, const Entity& obj2) const {
    return Body::getMiddleDistance(*obj1.body, *body) > Body::getMiddleDistance(*obj2.body, *body) ? 1 : -1;
}

void Ninja::attack(bool, double) {
    if (!weapon || !body) {
        return;
    }
    // A copy: the weapon's own list changes with its next query, and the stars keep the order they were given.
    EntityList inReach;
    if (const EntityList* found = weapon->getTargetsInRange()) {
        inReach = *found;
    }
    if (inReach.empty()) {
        // May be null; throwStar then has nothing to lock and throws nothing.
        inReach.push_back(attackTarget);
    } else if (inReach.size() > 1) {
        std::stable_sort(inReach.begin(), inReach.end(), [this](const auto& a, const auto& b) {
            return Body::getMiddleDistance(*a->body, *body) < Body::getMiddleDistance(*b->body, *body);
        });
    }
    for (int i = 0; i < VOLLEY; ++i) {
        // Stars without an enemy of their own go to entry 0, the nearest: with A nearer than B and
        // no third, the volley is A, B, A at 0, 100 and 200 ms.
        const std::size_t entry = static_cast<std::size_t>(i) < inReach.size() ? static_cast<std::size_t>(i) : 0;
        hearth::Delay::call(this, &Ninja::throwStar, i * STAR_PAUSE, false, std::weak_ptr<Entity>(inReach[entry]));
    }
}

// The target is held weakly, so a waiting star does not keep a removed enemy in being; if it is
// gone, that star is dropped.
void Ninja::throwStar(std::weak_ptr<Entity> target) {
    // A fallen ninja throws nothing more.
    if (isDestroyed() || isDead() || !body || !weapon) {
        return;
    }
    const double x = view && view->faceRight() ? body->x + body->width : body->x;
    const double y = body->y + HAND_HEIGHT * body->height;
    attackTarget = target.lock();
    if (!attackTarget || !attackTarget->body || attackTarget->body->hitAreas.empty()) {
        return;
    }
    faceAttackTarget();
    const Body& aim = *attackTarget->body->hitAreas.front();
    // Measured from the target back to the hand, so an enemy straight to the right gives pi, not
    // 0.
    const double angle = std::atan2(y - aim.midY(), x - aim.midX());
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->targets = targets;
    pinned->fireBullet(x, y, angle, true);
}

}  // namespace game
