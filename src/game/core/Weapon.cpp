/*
 * Turns an attack into damage in two separate halves. `fireBullet` checks the cooldown, builds a
 * projectile, copies the weapon's settings into it and hands it to the match; later `bulletHit`
 * leads to `hitEntity`, which settles the damage and passes it to the target. `targetClosest` and
 * `getTargetsInRange` are the two searches, and both leave their result in the weapon as well.
 * `lastAttackTime` is the state that shots, splashes and `canAttack` share.
 */
#include "game/core/Weapon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr double RANGE_FACTOR = 1.75;  // the projectile's range over the weapon's, both in unit sizes
constexpr double FAR_AWAY = 10000;     // px: the reach of `targetClosest` when asked for any distance

// Two boxes meet unless they lie apart; touching edges meet.
bool boxesMeet(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2) {
    return !(x1 + w1 < x2 || x1 > x2 + w2 || y1 + h1 < y2 || y1 > y2 + h2);
}

// Whether a weapon area, offset from the owner's centre (cx, cy), meets one of the target's hit areas.
bool reaches(const Body& area, int cx, int cy, const Body& target) {
    // A target without hit areas is never reached, however close it stands.
    for (const auto& hit : target.hitAreas) {
        if (area.isRound) {
            // A round area's x and y are the corner of the square around it, so the radius is
            // added to get its centre: with cx 100, x -20 and radius 20 the centre lies on 100.
            // Circles that merely touch do not count, unlike boxes.
            const double ax = cx + area.x + area.radius;
            const double ay = cy + area.y + area.radius;
            const double dx = ax - hit->midX();
            const double dy = ay - hit->midY();
            if (std::sqrt(dx * dx + dy * dy) < area.radius + hit->radius) {
                return true;
            }
        } else if (boxesMeet(cx + area.x, cy + area.y, area.width, area.height, hit->calculatedX(), hit->calculatedY(),
                             hit->width, hit->height)) {
            return true;
        }
    }
    return false;
}

// Enemies still walking in from beyond the town's right edge are not yet in reach.
bool isOutsideTown(const Body& body) {
    return body.x > TownManager::maxX();
}
}  // namespace

Weapon::Weapon(Entity* entity, int cooldownTime, double speed)
    : entity(entity), speed(speed), bulletClass(&bulletOf<Bullet>), _cooldownTime(cooldownTime) {}

int Weapon::cooldownTime() const {
    // The boosts do not add up, the larger one wins: a stored 50 with boosts 2 and 1.5 gives 25.
    return static_cast<int>(engine::toInt(_cooldownTime / std::max(cooldownBoost1, cooldownBoost2)));
}

bool Weapon::canAttack() const {
    const int cooldown = cooldownTime();
    // The wait must be exceeded, not just met: after a shot at 1000 with a cooldown of 50, 1050 is
    // still too early. A cooldown of 0 is tested first, so such a weapon can attack repeatedly at
    // the same game time.
    return cooldown == 0 || Game::time - static_cast<double>(lastAttackTime) > cooldown;
}

void Weapon::resetCooldown() {
    lastAttackTime = engine::toInt(Game::time);
}

void Weapon::addHitArea(const std::shared_ptr<Body>& area) {
    // Areas are compared by pointer, so two equal shapes in separate bodies are both kept.
    if (area && std::find(hitAreas.begin(), hitAreas.end(), area) == hitAreas.end()) {
        hitAreas.push_back(area);
    }
}

std::shared_ptr<Bullet> Weapon::createBullet(double damage) {
    std::shared_ptr<Entity> owner;
    if (entity != nullptr) {
        owner = std::static_pointer_cast<Entity>(entity->self());
    }
    return bulletClass(owner, bulletView, damage);
}

bool Weapon::fireBullet(double x, double y, double angle, bool forceShot) {
    if (!forceShot && (!canAttack() || !targets)) {
        return false;
    }
    // A forced shot skips the check above but still restarts the cooldown for the ordinary ones.
    lastAttackTime = engine::toInt(Game::time);
    if (!shotSound.empty() && entity != nullptr && entity->isVisible) {
        Sounds::play(shotSound, shotVolume);
    }
    const BaseUnit* shooter = unit();
    // The damage is fixed at the moment of firing; a later change of `physicalDamage` or of the
    // shooter's rank does not alter a projectile in flight, apart from its critical chance.
    const double damage =
        physicalDamage * (shooter != nullptr && shooter->experience ? shooter->experience->damageBoost() : 1);
    std::shared_ptr<Bullet> bullet = createBullet(damage);
    // The lines below use these parts without further checks. `bulletView` is null by default, so
    // a weapon has to be given one before it fires.
    if (!bullet || !bullet->physics || !bullet->view || !bullet->body) {
        throw std::logic_error("a weapon fired a projectile without a view class");
    }
    bullet->hitSound = hitSound;
    bullet->hitVolume = hitVolume;
    bullet->isExplosive = isExplosive;
    bullet->damageDecay = damageDecay;
    // The default range of 4 becomes 7 unit sizes here.
    bullet->range = static_cast<int>(engine::toInt(bulletRange * RANGE_FACTOR));
    // NaN is unequal even to itself, so only `isnan` can recognise it. The size is read after
    // scaling, and the body becomes a square on the shorter side: a picture of 20 by 12 gives 12,
    // 12 and 6.
    if (!std::isnan(bulletScale)) {
        bullet->view->setScale(bullet->view->scale() * bulletScale);
        const int side = std::min(bullet->view->width(), bullet->view->height());
        bullet->body->setSize(side, side, side >> 1);
    }
    bullet->physics->setAngle(angle - std::numbers::pi, speed * Game::moveSpeed);
    // A forced shot may come from a weapon without a list, in which case the owner's list serves.
    bullet->targets = targets ? targets : (entity != nullptr ? entity->targets : nullptr);
    // Speed, size and place must all be set before the step below, which starts from them;
    // rendering follows it, so that the sprite first appears where the step ended.
    if (bullet->view->isCentered) {
        bullet->body->x = x;
        bullet->body->y = y;
        bullet->body->angle = angle;
    } else {
        bullet->body->x = x - bullet->body->halfWidth;
        bullet->body->y = y - bullet->body->halfHeight;
    }
    // About `autoSteps` frames of 17 ms ahead of the muzzle whatever the frame rate; none on a frame of no time.
    if (autoSteps > 0) {
        bullet->physics->step(static_cast<int>(engine::toInt(autoSteps / Game::frameFactor)));
    }
    bullet->view->render();
    if (Game::game != nullptr) {
        Game::game->addEntity(bullet, Game::game->projectileLayer());
    }
    // Set before the signal, so that a listener can already read it from the weapon.
    currentBullet = bullet;
    bulletFired.dispatch(bullet.get());
    return true;
}

void Weapon::splash(const std::shared_ptr<EntityList>&, const std::shared_ptr<Body>&) {
    if (canAttack()) {
        resetCooldown();
    }
}

std::shared_ptr<Entity> Weapon::targetClosest(const std::shared_ptr<EntityList>& candidates, double maxDistance) {
    // Cleared first, so that a search without a result leaves no target and a NaN angle instead of
    // the previous ones.
    closestTarget.reset();
    angleToClosest = engine::NaN;
    if (!candidates || candidates->empty() || entity == nullptr || !entity->body) {
        return nullptr;
    }
    if (maxDistance < 0) {
        maxDistance = FAR_AWAY;
    }
    const Body& own = *entity->body;
    // The camera's width caps the search as well as `maxDistance`: with bounds 1200 wide, a target
    // 1500 away is passed over even at a reach of 10000. Without bounds nothing is found.
    double best = Camera::bounds ? Camera::bounds->width : 0;
    std::shared_ptr<Entity> candidate;
    for (const auto& target : *candidates) {
        if (target->ignoreMe() || target->skipCollision || !target->body ||
            (target->health && target->health->hits() <= 0)) {
            continue;
        }
        // Centre x against centre x, but top against top.
        const double dx = own.midX() - target->body->midX();
        const double dy = engine::toInt(own.y) - engine::toInt(target->body->y);
        const double distance = static_cast<double>(engine::toInt(std::sqrt(dx * dx + dy * dy)));
        // Of several targets at the same distance the first in the list is kept.
        if (distance < best) {
            best = distance;
            candidate = target;
        }
    }
    if (!candidate || best >= maxDistance) {
        return nullptr;
    }
    closestTarget = candidate;
    angleToClosest = own.getAngleToPoint(candidate->body->midX() - own.midX(), candidate->body->midY() - own.midY());
    return candidate;
}

// The first flag is unnamed because this version gathers all matches either way; a subclass may
// use it. Callers must be ready for null, which stands for an empty result too.
const EntityList* Weapon::getTargetsInRange(bool, bool targetOffscreen) {
    if (!targets) {
        return nullptr;
    }
    _inRange.clear();
    if (entity == nullptr || !entity->body) {
        return nullptr;
    }
    const int cx = entity->body->midX();
    const int cy = entity->body->midY();
    for (const auto& area : hitAreas) {
        for (const auto& target : *targets) {
            if (target->isDead() || target->ignoreMe() || target->skipCollision || !target->body ||
                (!target->isVisible && !targetOffscreen) || isOutsideTown(*target->body)) {
                continue;
            }
            if (reaches(*area, cx, cy, *target->body)) {
                _inRange.push_back(target);
            }
        }
    }
    return _inRange.empty() ? nullptr : &_inRange;
}

void Weapon::bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    if (target) {
        hitEntity(target, bullet);
    }
}

void Weapon::hitEntity(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    if (!target) {
        return;
    }
    double damage = bullet != nullptr ? bullet->physicalDamage * bullet->damageDecayValue : physicalDamage;
    if (bullet != nullptr && bullet->isVisible && !bullet->hitSound.empty()) {
        Sounds::play(bullet->hitSound, bullet->hitVolume);
    }
    // Listeners run before the critical roll, so they cannot learn from this signal whether the
    // blow is critical.
    unitHit.dispatch(target.get(), bullet);
    auto* struck = dynamic_cast<BaseUnit*>(target.get());
    if (struck == nullptr) {
        target->hit(damage, entity, bullet);
        return;
    }
    // Only the party's blows on enemies can be critical; the chance grows with the shooter's rank.
    const BaseUnit* shooter = unit();
    // With the default chances a shooter of level 3 needs a draw below 0.05 + 3 * 0.05 = 0.2, and
    // a damage of 10 then becomes 13. The draw comes last in the condition, so blows on other
    // units take no number from the random sequence.
    const bool critical = shooter != nullptr && struck->type == UnitTypes::ENEMY &&
                          engine::random().next() < critChance + shooter->currentExperienceLevel() * critChancePerLevel;
    if (critical) {
        damage *= critMultiplier;
        criticalHit.dispatch(target.get());
    }
    struck->hitUnit(damage, entity, bullet, critical);
}

BaseUnit* Weapon::unit() const {
    return dynamic_cast<BaseUnit*>(entity);
}

void Weapon::destroy() {
    engine::Object::destroy();
    criticalHit.removeAll();
    unitHit.removeAll();
    bulletFired.removeAll();
    hitAreas.clear();
    releaseReferences();
}

// Also run by `destroy`, and harmless to repeat, as the members are empty afterwards. The hit
// areas and listeners are left alone here.
void Weapon::releaseReferences() {
    engine::retire(std::move(targets));
    engine::retire(std::move(currentBullet));
    engine::retire(std::move(closestTarget));
    targets.reset();
    currentBullet.reset();
    closestTarget.reset();
    releaseList(_inRange);
}

void Weapon::releaseList(EntityList& list) {
    if (!list.empty()) {
        engine::retire(std::make_shared<EntityList>(std::move(list)));
    }
    list.clear();
}

}  // namespace game
