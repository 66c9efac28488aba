#pragma once
/// A healer's cast: it coasts to a stop and raises its wand, then holds the cast pose, looping it at half speed,
/// for as long as someone needs healing. When no one does, or the hero moves, it lowers the wand quickly and
/// rejoins the party.

#include "game/units/states/UnitState.h"

namespace game {

class Healer;

class HealerAttackState : public UnitState {
public:
    /// Clip ms: the cast's hold begins and ends here.
    static constexpr int START_MS = 387;
    static constexpr int END_MS = 699;

    explicit HealerAttackState(BaseUnit* unit);

    void enter() override;
    void update(double time) override;
    void exit() override;

    void slowDown();
    void onCastStart();
    void onLoop();
    void onCastComplete();

    bool isEnding = false;

private:
    Healer& healer() const;
};

}  // namespace game
