#pragma once
/// The base of every state of a unit: the hero's, the followers', the enemies' and the bosses'. It knows its unit,
/// the unit's view and machine, and the hero, as they were when the unit built it; each does nothing here.

#include <memory>

#include "game/core/IState.h"

namespace game {

class BaseUnit;
class BaseUnitView;
class Player;
class StateMachine;

class UnitState : public IState {
public:
    /// The unit owns its machine and the machine its states, so the pointer back is plain.
    explicit UnitState(BaseUnit* unit);

    void enter() override {}
    void exit() override {}
    void update(double) override {}
    void releaseReferences() override;

protected:
    BaseUnit* unit;
    BaseUnitView* view;
    StateMachine* stateMachine;
    std::shared_ptr<Player> player;
    /// Scratch offsets and distance, whole px.
    int dx = 0;
    int dy = 0;
    int d = 0;
};

}  // namespace game
