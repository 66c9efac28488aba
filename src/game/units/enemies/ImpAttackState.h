#pragma once
/// An imp's volley in the campaign and in survival: it stands, its head glowing, for half a second, then the
/// small imp throws three fireballs (five, faster, in an insane campaign) and the big one fires its rocket; then
/// it takes up its chase again. Its clip stays idle all the while. Each shot leaves a moment after the head's
/// throb, and does nothing when the imp is gone by then.

#include <memory>
#include <vector>

#include "game/units/states/UnitState.h"

namespace game {

class Imp;

class ImpAttackState : public UnitState {
public:
    /// Game ms of glowing before the volley.
    static constexpr double WIND_UP = 500;
    /// Game ms between two fireballs, and in an insane campaign.
    static constexpr double SHOT_INTERVAL = 750;
    static constexpr double INSANE_SHOT_INTERVAL = 400;
    /// Game ms from the volley's start to the chase, for the rocket.
    static constexpr double ROCKET_TIME = 1500;
    /// Ms from the head's throb to the shot leaving it.
    static constexpr double SHOT_DELAY = 100;

    explicit ImpAttackState(BaseUnit* unit);

    void enter() override;
    void update(double time) override;
    void exit() override;

    double attackTime = 0;
    bool attackStarted = false;
    std::vector<double> attackTimes;
    double endAttackTime = 0;

protected:
    /// The volley's times from now.
    virtual void startVolley();
    virtual void fireBullet();
    void fireRocket();
    void endAttack();
    /// A shot that leaves now, as the throb's delay has passed; nothing for an imp that is gone.
    virtual void releaseShot();
    void releaseRocket();

    Imp& imp() const;
    /// The imp, while it is in play; a shot still pending when it has gone does nothing.
    std::shared_ptr<Imp> liveImp() const;

private:
    std::weak_ptr<engine::Object> _imp;
};

}  // namespace game
