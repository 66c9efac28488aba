#pragma once
/// The town drunk's puddle on a unit that wades through it: it slows the unit and makes it frailer, bosses
/// included, and ends as soon as its time is up.

#include "game/units/statuseffects/SlowStatusEffect.h"

namespace game {

class PukePuddleEffect final : public SlowStatusEffect {
public:
    using SlowStatusEffect::SlowStatusEffect;
};

}  // namespace game
