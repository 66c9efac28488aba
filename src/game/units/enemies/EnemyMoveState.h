#pragma once
/// How an enemy moves in the campaign: it walks along its lane into the town and on to the fountain, turning on
/// the hero when it sees him and the party is large enough to let it, and every tenth of a second it looks for
/// something in reach and, now and then, stops to attack it. Enemies still east of the town only walk.

#include <memory>

#include "game/units/states/UnitState.h"

namespace game {

class EnemyMoveState : public UnitState {
public:
    /// Game ms between two looks for a target.
    static constexpr double SCAN_INTERVAL = 100;

    explicit EnemyMoveState(BaseUnit* unit);

    void enter() override;
    void update(double time) override;

    /// Game ms of the last look for a target, or of the last step taken.
    double lastStateChange = 0;

protected:
    void targetTownCenter();
    void targetPlayer();
    /// Stands and hands over to the kind's attack, or waits beside the target when it cannot attack yet.
    void attackTarget();
    void moveTowards();
    /// The point it walks to: a random spot by the fountain, or beside its chase target.
    void calculateMoveTo();

private:
    bool _hasMoveTo = false;
};

}  // namespace game
