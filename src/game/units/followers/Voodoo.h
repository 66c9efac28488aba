#pragma once
/// The voodoo: a back-row follower that throws spears at the nearest enemy in reach. Its spears strike true far
/// more often than other weapons, and on every such blow it stops to conjure and plants a totem beside the enemy
/// it struck; for six seconds the totem slows the enemies about it and makes them frailer.

#include "game/units/BaseUnit.h"

namespace game {

class Voodoo : public BaseUnit {
public:
    static constexpr double CRIT_CHANCE = 0.3;
    static constexpr double CRIT_CHANCE_PER_LEVEL = 0.05;  // of its rank

    explicit Voodoo(int level = 1);
    void init() override;
    /// Plants a totem at (x, y); an unset coordinate is the stored spot's.
    void addTotem(double x = engine::NaN, double y = engine::NaN);

    /// Where the next totem goes, world px, set at each strike true.
    double totemSpawnX = 0;
    double totemSpawnY = 0;

private:
    /// A strike true on `enemy`, before the blow lands: a spot beside it for a totem, and the conjuring.
    void onCriticalHit(Entity* target);
};

}  // namespace game
