#pragma once
/// A varo's charge: the wind-up, during which it picks its line toward where its target stands; then a run
/// along that line through one quick and one plain stride of its charge, striking each target it touches once.
/// Off the town's west edge it bounces back at half speed, ramming the fountain on the way when level with it.
/// Then it takes up its chase again.

#include <memory>
#include <vector>

#include "game/core/StateMachine.h"
#include "game/units/states/UnitState.h"

namespace game {

class Entity;

class VaroAttackState : public UnitState {
public:
    /// Clip ms into the wind-up at which it picks its line.
    static constexpr int CHOOSE_TIME = 750;
    /// Ms from the wind-up's start to its roar, and from the charge's start to its groan (wall clock).
    static constexpr int CHARGE_SOUND_DELAY = 1200;
    static constexpr int GROAN_DELAY = 100;
    static constexpr double GROAN_VOLUME = 3;
    /// The charge's first stride, plain and in an insane campaign.
    static constexpr double CHARGE_SPEED = 1.5;
    static constexpr double INSANE_CHARGE_SPEED = 2;
    /// Unit sizes beyond the town's west edge at which it bounces, and its reach to the fountain's middle.
    static constexpr double WEST_OVERRUN = 0.5;
    static constexpr double FOUNTAIN_REACH = 1.5;

    VaroAttackState(BaseUnit* unit, StateClass nextState);

    void enter() override;
    void update(double time) override;
    void exit() override;

    StateClass nextState;
    /// Struck in this charge, each once.
    std::vector<std::weak_ptr<Entity>> damagedTargets;
    int runLoops = 0;
    bool isCharging = false;

protected:
    void chooseAngle();
    void onPreAttackComplete();
    void onChargeComplete();
    void endAttack();
    void bounceBack();

private:
    bool hasDamaged(const Entity& target) const;
    void stopListening();
};

}  // namespace game
