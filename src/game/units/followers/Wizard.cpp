/*
 * Runs a caster that shoots at enemies near its own height with bolts that fly on through them.
 * Each update lights the staff from the current state and the weapon's readiness, while attack()
 * aims from the staff at the target's first hit area and hands the shot to the weapon.
 * WizardWeapon cuts the base class's targets down to one level enemy and marks the bolts it fires
 * as piercing.
 */
#include "game/units/followers/Wizard.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/WizardLightningView.h"
#include "game/units/followers/WizardView.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.3;
constexpr double HIT_VOLUME = 0.5;
constexpr double STAFF_HEIGHT = 0.1;  // of the body's height, from its top: where the bolt leaves
// The bolt grows with the level: 0.8 at level 1, 1.55 at level 6.
constexpr double BOLT_BASE = 0.65;
constexpr double BOLT_PER_LEVEL = 0.15;
constexpr double LEVEL_BAND = 0.65;  // of the wizard's height: how far from level a target may stand
}  // namespace

Wizard::Wizard(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Wizard::init() {
    props = UnitProps::create("wizard", level);
    bulletViewClass = &viewOf<WizardLightningView>;
    isBackRow = true;
    hasAngledAttacks = false;
    // Chosen before create(), since the weapon it leads to is configured right after that call.
    weaponClass = &weaponOf<WizardWeapon>;
    create(&viewOf<WizardView>);
    wizView = dynamic_cast<WizardView*>(unitView.get());
    if (weapon) {
        weapon->shotSound = Sounds::FX_MAGIC_BLAST;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_ELECTRIC_SPARK2;
        weapon->hitVolume = HIT_VOLUME;
    }
    // With a current level of 3 this is 20 + 5 * 3 = 35.
    setKnockBackStrength(KNOCKBACK_BASE + KNOCKBACK_PER_LEVEL * props->currentLevel);
}

void Wizard::update() {
    // Held because the base update may end the unit, and the tests after it still read its
    // members.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || wizView == nullptr || !state) {
        return;
    }
    const bool calm = state->isCurrent(stateClass<FollowState>()) || state->isCurrent(stateClass<IdleState>());
    wizView->setStaffGlowing(calm && weapon && weapon->canAttack());
}

void Wizard::attack(bool, double) {
    // The check for empty hit areas guards the front() call below.
    if (!attackTarget || !attackTarget->body || attackTarget->body->hitAreas.empty() || !body || !weapon) {
        return;
    }
    const int x = body->midX();
    const int y = static_cast<int>(engine::toInt(body->y + STAFF_HEIGHT * body->height));
    const Body& aim = *attackTarget->body->hitAreas.front();
    // The angle is asked for the offset from the staff to the target's middle, not for a place on
    // the field.
    const double angle = body->getAngleToPoint(aim.midX() - x, aim.midY() - y);
    if (experience) {
        // The fire rate divides the cooldown: 1000 at a rate of 2 becomes 500. It is set before
        // the shot is fired.
        weapon->setCooldownTime(static_cast<int>(engine::toInt(weaponCooldown / experience->fireRate())));
    }
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->targets = targets;
    pinned->bulletScale = BOLT_BASE + BOLT_PER_LEVEL * level;
    pinned->fireBullet(x, y, angle);
}

// The band is fixed from the body's height at construction: a height of 100 gives 65. Without a
// body it is 0, and no target can then pass the strict comparison in getTargetsInRange.
WizardWeapon::WizardWeapon(Entity* entity, int cooldownTime, double speed)
    : Weapon(entity, cooldownTime, speed),
      minFireDistance(entity != nullptr && entity->body ? LEVEL_BAND * entity->body->height : 0) {}

void WizardWeapon::releaseReferences() {
    Weapon::releaseReferences();
    // The list still holds the target chosen last.
    releaseList(_level);
}

const EntityList* WizardWeapon::getTargetsInRange(bool, bool) {
    // Called with its defaults, so the caller's flags do not reach the base search.
    const EntityList* found = Weapon::getTargetsInRange();
    if (found == nullptr || found->empty() || entity == nullptr || !entity->body) {
        return nullptr;
    }
    foot1 = entity->body->midY();
    for (auto candidate = found->rbegin(); candidate != found->rend(); ++candidate) {
        const Body* area = (*candidate)->body ? (*candidate)->body.get() : nullptr;
        if (area == nullptr) {
            continue;
        }
        if (!area->hitAreas.empty()) {
            area = area->hitAreas.front().get();
        }
        // The middle of the first hit area counts, or of the whole body if it has none. With a
        // band of 65, a difference of 64 passes and one of 65 does not.
        foot2 = area->midY();
        if (std::abs(foot2 - foot1) < minFireDistance) {
            // The result points at a member that the next successful search overwrites, so a
            // caller must not keep it.
            _level.assign(1, *candidate);
            return &_level;
        }
    }
    return nullptr;
}

bool WizardWeapon::fireBullet(double x, double y, double angle, bool forceShot) {
    const bool fired = Weapon::fireBullet(x, y, angle, forceShot);
    // Only the bolt that has just left: a refused shot leaves the last one as it flies.
    if (fired && currentBullet) {
        currentBullet->passThroughEnemies = true;
        currentBullet->dieOffscreen = true;
    }
    return fired;
}

}  // namespace game
