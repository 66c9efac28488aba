/*
 * Sets up the follower and turns its weapon's hits into curses. Once create has run, the weapon is
 * stripped of physical damage and wired to onEnemyHit, which stacks onto a curse still running or
 * adds a new one.
 */
#include "game/units/followers/Necromancer.h"

#include "engine/core/Object.h"
#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/followers/NecromancerBulletView.h"
#include "game/units/followers/NecromancerView.h"
#include "game/units/statuseffects/CurseStatusEffect.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.5;
constexpr double HIT_VOLUME = 1;
}  // namespace

Necromancer::Necromancer(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Necromancer::init() {
    props = UnitProps::create("necromancer", level);
    bulletViewClass = &viewOf<NecromancerBulletView>;
    isBackRow = true;
    hasAngledAttacks = false;
    create(&viewOf<NecromancerView>);
    curseDuration = CURSE_DURATION;
    if (weapon) {
        // The curse does the harm, not the bolt.
        weapon->physicalDamage = 0;
        weapon->unitHit.add(this, &Necromancer::onEnemyHit);
        weapon->shotSound = Sounds::FX_HIT_MAGIC;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_LAVA;
        weapon->hitVolume = HIT_VOLUME;
    }
}

void Necromancer::attack(bool forceShot, double) {
    if (unitView && body) {
        // Whole-number halving: a height of 75.9 is cut to 75 and gives 37.
        const double atHalfHeight = static_cast<int>(body->height) / 2;
        unitView->setAttackPoint(engine::Point{view->faceRight() ? 0 : body->width, atHalfHeight});
    }
    // The angle is left out, so the base works with its own default.
    BaseUnit::attack(forceShot);
}

void Necromancer::onEnemyHit(Entity* target, Bullet*) {
    auto* enemy = dynamic_cast<BaseUnit*>(target);
    // Rex's bombs are shot away, not cursed.
    if (enemy == nullptr || dynamic_cast<BombBullet*>(enemy) != nullptr) {
        return;
    }
    // Goes from the last effect added to the first. A curse that has ended is passed over, so an
    // enemy holding only spent ones gets a fresh curse. Stacking hands over the duration, not this
    // necromancer's damage.
    for (auto effect = enemy->statusEffects.rbegin(); effect != enemy->statusEffects.rend(); ++effect) {
        auto* curse = dynamic_cast<CurseStatusEffect*>(effect->get());
        if (curse != nullptr && !curse->hasEnded()) {
            curse->stack(curseDuration);
            return;
        }
    }
    // Worked out at the hit: 40 damage with a boost of 1.5 makes 60. Without experience the boost
    // is 1; without props the damage is 0.
    const double boost = experience ? experience->damageBoost() : 1;
    const double damage = (props ? props->damage() : 0) * boost;
    enemy->addStatusEffect(
        engine::make<CurseStatusEffect>(std::static_pointer_cast<BaseUnit>(enemy->self()), curseDuration, damage));
}

}  // namespace game
