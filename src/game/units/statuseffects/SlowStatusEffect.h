#pragma once
/// A spell that holds a unit back: while it runs, the unit moves and attacks at no more than its slow factor and
/// takes at least its weakness times the damage. Of several such spells on one unit the strongest slow and the
/// strongest weakness win, because each only lowers the unit's slow factor and raises its weakness, which the unit
/// resets at the start of every frame.

#include <memory>

#include "game/units/statuseffects/BaseStatusEffect.h"

namespace game {

class SlowStatusEffect : public BaseStatusEffect {
public:
    SlowStatusEffect(std::shared_ptr<BaseUnit> target, int duration = 0, double slowFactor = 1,
                     double weaknessFactor = 1);

    /// The base's end test, then the hold on the unit, for as long as there is one.
    void update() override;

    double slowFactor() const { return _slowFactor; }
    double weaknessFactor() const { return _weaknessFactor; }

protected:
    /// Lowers the unit's slow factor and raises its weakness to the spell's, when it takes hold of the unit.
    void applyHold();
    /// Whether the spell takes hold of this unit at all.
    virtual bool holds(const BaseUnit&) const { return true; }

    double _slowFactor;
    double _weaknessFactor;
};

}  // namespace game
