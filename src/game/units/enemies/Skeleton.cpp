/*
 * Sets up a thrower whose level picks its props, its reach and, through its views, its size. init
 * chooses the props and the bullet's view, then calls create, which arms the weapon with returning
 * bullets.
 */
#include "game/units/enemies/Skeleton.h"

#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/BoomerangBullet.h"
#include "game/units/enemies/SkeletonBulletView.h"
#include "game/units/enemies/SkeletonView.h"

namespace game {

namespace {
constexpr int AUTO_STEPS = 1;      // the bone leaves from the hand
constexpr int BIG_AUTO_STEPS = 3;  // the big skeleton's reach is longer
}  // namespace

Skeleton::Skeleton(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Skeleton::init() {
    props = UnitProps::create(level >= 2 ? "skeleton2" : "skeleton", level);
    props->scaleToWave();
    bulletViewClass = &viewOf<SkeletonBulletView>;
    create(&viewOf<SkeletonView>);
}

void Skeleton::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    // The weapon is looked for only after the base create, so its settings go onto the finished
    // weapon.
    if (weapon) {
        weapon->autoSteps = level >= 2 ? BIG_AUTO_STEPS : AUTO_STEPS;
        weapon->bulletClass = &bulletOf<BoomerangBullet>;
    }
}

}  // namespace game
