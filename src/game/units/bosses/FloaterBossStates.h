#pragma once
/// What the floater does, all of it while it hovers at its point beside the hero.
///
/// It waits there until one of three things: the hero touches it, and it curls up into its orb and rolls across
/// the screen; its fire walls are ready, and it backs away and raises one wall (more when hurt or on an insane
/// save) that sweeps at the hero; its fan is ready, and it breathes five glowing shots ahead of it. Its state is
/// run twice each frame, once by its orb and once by itself.

#include <string>

#include "game/units/states/UnitState.h"

namespace game {

class FloaterBoss;

/// The base of the floater's states: the floater, and its clip's calls.
class FloaterBossState : public UnitState {
public:
    using UnitState::UnitState;

protected:
    FloaterBoss& boss() const;
};

class FloaterBossIdleState : public FloaterBossState {
public:
    using FloaterBossState::FloaterBossState;
    void enter() override;
    void update(double time) override;
};

class FloaterBossAttackState : public FloaterBossState {
public:
    static constexpr double PACE = 0.65;    // of the attack animation
    static constexpr int SHOTS_TIME = 450;  // clip ms
    static constexpr int SHOTS_END_TIME = 650;

    using FloaterBossState::FloaterBossState;
    void enter() override;
    void update(double time) override;

private:
    void shoot();
    void endShots();
    void onAnimationComplete();
};

class FloaterBossFirewallState : public FloaterBossState {
public:
    static constexpr double WALL_PACE = 0.7;
    static constexpr int RAISE_TIME = 490;  // clip ms

    using FloaterBossState::FloaterBossState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    int wallCount = 0;
    int numWalls = 1;

private:
    void startWall();
    void raiseWall();
    void onWallFinished();
    void onEnded();
};

class FloaterBossSwitchState : public FloaterBossState {
public:
    static constexpr double START_SPEED = 2;
    static constexpr double SPEED_FACTOR = 1.005;  // each state update
    static constexpr double ROLL_DELAY = 750;      // game ms
    static constexpr double RIGHT_END = 0.9;       // of the view port's width
    static constexpr double END_MARGIN = 0.5;      // unit sizes

    using FloaterBossState::FloaterBossState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    std::string direction = "left";
    bool switchStarted = false;
    double speed = START_SPEED;
    double speedFactor = SPEED_FACTOR;
    double startTime = 0;
    double rollDelay = ROLL_DELAY;

private:
    void startRoll();
    void endRoll();
    void onOrbOff();
};

}  // namespace game
