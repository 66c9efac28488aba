/*
 * Runs a stationary gun that pays for each shot with its own health, so its hits double as its
 * ammunition. init() sets up the weapon and plays the spawn animation, whose end calls
 * onSpawnComplete() to make it idle. After that update() keeps or picks a target, turns the head
 * and fires, and onBulletFired() takes the hit for the shot. TownManager supplies the enemies it
 * aims at and holds the list of turrets it joins in ready() and leaves in onDied().
 */
#include "game/units/followers/EngineerTurret.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/EngineerTurretBulletView.h"
#include "game/units/followers/EngineerTurretView.h"

namespace game {

namespace {
constexpr double ATTACK_RANGE = 12;  // in unit sizes, across
constexpr double BULLET_SPEED = 4;
constexpr double SHOT_VOLUME = 0.35;
constexpr double HIT_VOLUME = 0.4;
constexpr int AUTO_STEPS = 3;
// Not IDLE_DRAG: inside the class that name is every unit's own.
constexpr double TURRET_IDLE_DRAG = 0.85;
constexpr double IDLE_SPEED_BASE = 0.9;  // plus up to IDLE_SPEED_SPREAD at random
constexpr double IDLE_SPEED_SPREAD = 0.2;
constexpr double IDLE_RANDOM_START = 450;  // clip ms
constexpr double WRECKING_BLOW = 2;        // of its full health
constexpr double HEALTHY = 0.5;            // of its full health
}  // namespace

EngineerTurret::EngineerTurret(int damage) : BaseUnit(UnitTypes::TURRET, 1), damage(damage) {}

void EngineerTurret::init() {
    // Filled in by hand rather than looked up by type, since the damage comes from the builder.
    props = std::make_shared<UnitProps>();
    props->attackRange = ATTACK_RANGE;
    props->bulletSpeed = BULLET_SPEED;
    create(&viewOf<EngineerTurretView>);
    isSpawning = true;
    if (weapon) {
        weapon->bulletView = &viewOf<EngineerTurretBulletView>;
        weapon->isExplosive = true;
        weapon->setCooldownTime(COOLDOWN);
        weapon->physicalDamage = damage;
        weapon->autoSteps = AUTO_STEPS;
        weapon->bulletFired.add(this, &EngineerTurret::onBulletFired);
        weapon->shotSound = Sounds::FX_SHOOT_GUN;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_SWORD3;
        weapon->hitVolume = HIT_VOLUME;
    }
    // Stronger turrets also last longer: a damage of 30 gives 30 hits plus the spare ones, and
    // each shot uses one.
    health->assignHits(damage + SPARE_HITS);
    if (unitView) {
        // The spawn animation plays once, and isSpawning holds until its end.
        unitView->playAnimation("spawn", 1, false, 0, true);
        if (unitView->spriter) {
            unitView->spriter->animationComplete.addOnce(this, &EngineerTurret::onSpawnComplete);
        }
    }
    targets = TownManager::enemies;
    if (weapon) {
        // The weapon searches the same list, so both see enemies come and go together.
        weapon->targets = targets;
    }
}

void EngineerTurret::ready() {
    BaseUnit::ready();
    if (TownManager::turrets) {
        TownManager::registerTurret(std::static_pointer_cast<Entity>(self()));
    }
}

void EngineerTurret::onBulletFired() {
    if (health) {
        // This hit may be the last and end the turret, so the local pointer keeps the health
        // object alive until the call returns.
        std::shared_ptr<Health> pinned = health;
        pinned->hit(1);
    }
}

void EngineerTurret::onSpawnComplete() {
    idle();
    isSpawning = false;
}

void EngineerTurret::idle(bool random) {
    if (physics) {
        physics->drag = TURRET_IDLE_DRAG;
    }
    if (!unitView || !health) {
        return;
    }
    // One draw sets both values: 0.5 gives a speed of 1 and, for a random start, 225 ms into the
    // clip.
    const double r = engine::random().next();
    // With 40 hits at full health, 20 or more show "idle2" and 19 show "idle".
    const bool healthy = health->hits() >= HEALTHY * health->maxHits();
    const int start = random ? static_cast<int>(engine::toInt(IDLE_RANDOM_START * r)) : 0;
    unitView->playAnimation(healthy ? "idle2" : "idle", IDLE_SPEED_BASE + IDLE_SPEED_SPREAD * r, true, start);
}

bool EngineerTurret::hitUnit(double, Entity* attacker, Bullet* bullet, bool critical) {
    // The incoming damage is ignored: a blow of any size counts as twice the full health, 80 for a
    // turret of 40. Its own shots go straight to the health and so still cost one hit each.
    const double wreck = health ? WRECKING_BLOW * health->maxHits() : 0;
    return BaseUnit::hitUnit(wreck, attacker, bullet, critical);
}

void EngineerTurret::update() {
    // Pinned: its last shell ends it.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || !weapon) {
        return;
    }
    // Off screen it does not track: each shell goes at whoever is in reach then.
    if (!isVisible) {
        attackTarget.reset();
    }
    // Checked before the weapon is, so a target lost since the last frame is replaced in time for
    // a shot due now.
    if (attackTarget && (attackTarget->isDead() || attackTarget->ignoreMe() || attackTarget->skipCollision)) {
        attackTarget.reset();
    }
    auto* shown = dynamic_cast<EngineerTurretView*>(unitView.get());
    if (weapon->canAttack()) {
        // A target in view is kept from shot to shot; a new one is drawn when there is none, at
        // random among those in range. The empty list is ruled out first, so the draw has at least
        // one index to choose from.
        if (!attackTarget) {
            const EntityList* inRange = weapon->getTargetsInRange(false, true);
            if (inRange != nullptr && !inRange->empty()) {
                const int pick = engine::random().nextInt(static_cast<int>(inRange->size()));
                attackTarget = (*inRange)[static_cast<std::size_t>(pick)];
            }
        }
        if (attackTarget) {
            // Aimed before firing, so the head already points at the target as the shell leaves.
            aimAtTarget();
            attack();
        }
    } else if (attackTarget) {
        // Between shots the head goes on following the target, and with no target it returns to
        // angle zero.
        aimAtTarget();
    } else if (shown != nullptr) {
        shown->setAimAngle(0);
    }
}

void EngineerTurret::aimAtTarget() {
    auto* shown = dynamic_cast<EngineerTurretView*>(unitView.get());
    if (shown == nullptr || !attackTarget || !attackTarget->body || !body) {
        return;
    }
    const Body& aim = *attackTarget->body->hitAreas.front();
    // The offsets are the turret's position less the target's: a turret at 100 and a target at 300
    // give -200 across. The height is taken from the top of the turret's body, not its middle.
    shown->setAimAngle(body->getAngleToPoint(body->midX() - aim.midX(), body->y - aim.midY()));
}

void EngineerTurret::onDied(Entity* entity) {
    // A second report of the same death stops here, so the head is released and the turret struck
    // off the list once.
    if (isDead()) {
        return;
    }
    if (auto* shown = dynamic_cast<EngineerTurretView*>(unitView.get())) {
        shown->releaseTurretHead();
    }
    if (TownManager::turrets) {
        TownManager::unregisterTurret(*this);
    }
    BaseUnit::onDied(entity);
}

}  // namespace game
