/*
 * Gives the archer its stats for its level, its arrow picture, its place in the back row and the
 * sounds of its bow. Stats, picture and row are set before `create`, the sounds after it, on the
 * weapon if there is one.
 */
#include "game/units/followers/Archer.h"

#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/followers/ArcherView.h"
#include "game/units/followers/ArrowView.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.4;
constexpr double HIT_VOLUME = 0.4;
}  // namespace

Archer::Archer(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Archer::init() {
    props = UnitProps::create("archer", level);
    bulletViewClass = &viewOf<ArrowView>;
    isBackRow = true;
    create(&viewOf<ArcherView>);
    // An archer left without a weapon by `create` simply skips the sounds.
    if (weapon) {
        weapon->shotSound = Sounds::FX_SHOOT_BOW;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_BOW;
        weapon->hitVolume = HIT_VOLUME;
    }
}

}  // namespace game
