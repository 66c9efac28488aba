/*
 * Presses the spell's factors on the unit each frame, after the base's end test; a target dropped
 * by that test is left alone.
 */
#include "game/units/statuseffects/SlowStatusEffect.h"

#include "game/units/BaseUnit.h"

namespace game {

SlowStatusEffect::SlowStatusEffect(std::shared_ptr<BaseUnit> target, int duration, double slowFactor,
                                   double weaknessFactor)
    : BaseStatusEffect(std::move(target), duration), _slowFactor(slowFactor), _weaknessFactor(weaknessFactor) {}

void SlowStatusEffect::update() {
    BaseStatusEffect::update();
    applyHold();
}

void SlowStatusEffect::applyHold() {
    if (!target || !holds(*target)) {
        return;
    }
    // The order of the spells doesn't matter: 0.7 and 0.5 leave 0.5 either way.
    if (target->slowFactor() > _slowFactor) {
        target->setSlowFactor(_slowFactor);
    }
    if (target->weaknessMultiplier() < _weaknessFactor) {
        target->setWeaknessMultiplier(_weaknessFactor);
    }
}

}  // namespace game
