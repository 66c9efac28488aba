#pragma once
/// How an enemy holds its ground in the escape run: it stands where it was put and attacks the hero whenever its
/// weapon is ready. A beholder hangs at the right edge of the screen, following the hero up and down, makes three
/// attacks at most (none in its first three seconds) and then drifts off the edge and is gone.

#include "game/units/states/UnitState.h"

namespace game {

class EnemyGuardState : public UnitState {
public:
    static constexpr int MAX_ATTACKS = 3;
    /// Game ms after its making before a beholder may attack.
    static constexpr double BEHOLDER_WAIT = 3000;

    explicit EnemyGuardState(BaseUnit* unit);

    void enter() override;
    void update(double time) override;

    int attackCount = 0;
    int maxAttacks = MAX_ATTACKS;
    /// Game ms at which the unit was made.
    double startTime = 0;

protected:
    void updateBeholder();

private:
    /// Entered before the match had its hero: he becomes the target once known.
    bool _awaitingHero = false;
};

}  // namespace game
