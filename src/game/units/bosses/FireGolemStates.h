#pragma once
/// What the fire golem does between its birth and its death.
///
/// It walks in until it stands well inside the world, then keeps the hero in sight: with its fist ready it punches
/// the fan at him, otherwise it closes to three steps and waits. Once the hero has been out of its sight for a
/// moment and a half (or at once the first time), or after its fifth fan, it plants itself for the mortars: three
/// shells a salvo, one more salvo while it still cannot see him, at most half a minute of it.

#include <cstdint>

#include "game/units/states/UnitState.h"

namespace game {

class FireGolem;

class FireGolemMoveState : public UnitState {
public:
    /// Of the world's width: the golem's left edge past this, it is ready to fight.
    static constexpr double READY_SHARE = 0.85;
    /// Game ms that the hero may stay out of sight before the mortars.
    static constexpr double SIGHT_GRACE = 1500;

    explicit FireGolemMoveState(BaseUnit* unit);
    void enter() override;
    void update(double time) override;

    bool isReady = false;
    /// Game ms at which the lost sight starts the mortars; -1 is none.
    double mortarTime = 0;

private:
    FireGolem& golem() const;
    void walkToPlayer();
};

class FireGolemAttackState : public UnitState {
public:
    static constexpr int AIM_TIME = 1000;  // clip ms
    static constexpr int FIRE_TIME = 1208;

    explicit FireGolemAttackState(BaseUnit* unit);
    void enter() override;
    void update(double time) override;
    void exit() override;

private:
    FireGolem& golem() const;
    void takeAim();
    void fire();
    void onAnimationComplete();
};

class FireGolemMortarState : public UnitState {
public:
    static constexpr int MAX_ATTACKS = 3;
    static constexpr double FIRST_SALVO_DELAY = 2000;  // game ms after it has dug in
    static constexpr double CHECK_DELAY = 2000;        // game ms after the last shell of a salvo has landed
    static constexpr double MAX_TIME = 30000;          // game ms of the phase at most
    static constexpr int FIRE_TIME = 190;              // clip ms into each lob
    static constexpr double FIRST_RISE = 500;          // game ms, and longer for each later shell
    static constexpr double RISE_STEP = 300;

    /// Takes the mortars' damage from the golem's weapon as it is now.
    explicit FireGolemMortarState(BaseUnit* unit);
    void enter() override;
    void update(double time) override;
    void exit() override;
    /// One shell out of the tallest pipe.
    void fireMortar();

    int attackCount = 0;
    int maxAttacks = MAX_ATTACKS;
    int mortarDamage = 0;
    double enterTime = 0;

private:
    FireGolem& golem() const;
    void onDugIn();
    void salvoStep();
    void onShellsLanded();
    void check();
    void onStoodUp();

    /// Counts the phases, so that a shell of an earlier one starts nothing.
    std::uint64_t _phase = 0;
};

}  // namespace game
