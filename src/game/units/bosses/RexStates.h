#pragma once
/// What Rex does. It walks in, in lunges with a stomp at each step, until it stands near the town's right edge.
/// There it roars and calls three enemies at each roar (once, three times once the rider has been struck twice,
/// and on for as long as the hero stands behind it), then crouches and throws: bombs at a far hero, eggs at a
/// near one, now and then a taunt, until six throws have passed or the hero gets behind it, and it roars again.
/// A bomb's blast throws it into its hurt, with the rider on the ground, and the last counted fall into its
/// death, in which the beast swallows the rider.

#include <array>
#include <string>

#include "game/units/states/UnitState.h"

namespace game {

class Rex;

/// The base of Rex's states: Rex, and its clip.
class RexState : public UnitState {
public:
    using UnitState::UnitState;

protected:
    Rex& rex() const;
    /// Plays the animation from its start, whatever runs.
    void play(const std::string& name, double speed = 1, bool loop = false);
    /// The hero's x is right of Rex's middle: he is behind the beast.
    bool heroBehind() const;
};

class RexMoveState : public RexState {
public:
    static constexpr double LUNGE = 1.3;  // of the game's move speed
    static constexpr double BRAKE = 0.6;
    static constexpr double WALK_LINE = 0.95;  // of the playfield's width, from its left
    static constexpr double ENTRY = 2;         // unit sizes beyond the world's right edge

    using RexState::RexState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    int minX = 0;

private:
    void slow();
    void footStomp();
    void placeAtEntry();
    void onRunComplete();
    /// Past the line, it roars; answers whether it did.
    bool checkLine();
};

class RexRoarState : public RexState {
public:
    static constexpr int SUMMON_COUNT = 3;
    static constexpr std::array<const char*, 12> ENEMY_POOL = {"goblin",  "goblin", "goblin",    "goblin2",
                                                               "goblin2", "imp",    "imp",       "imp",
                                                               "imp2",    "imp2",   "beholder2", "skeleton"};

    using RexState::RexState;
    void enter() override;
    void exit() override;
    /// A roar has ended: another while roars are left or the hero is behind, else the throws. A roar cut short
    /// leaves this waiting on the clip, and it runs at the end of whatever plays next.
    void onRoarComplete();

    int summonCount = SUMMON_COUNT;
    int roarsLeft = 1;

private:
    void startRoar();
    void slowRoar();
    void normalRoar();
    void summon();
};

class RexAttackState : public RexState {
public:
    static constexpr double FAR = 10;  // unit sizes: only bombs beyond this
    static constexpr double NEAR = 7;  // unit sizes: eggs within this
    static constexpr double TAUNT_CHANCE = 0.15;
    static constexpr int ATTACKS_BEFORE_ROAR = 6;
    static constexpr int THROW_TIME = 1200;  // clip ms

    using RexState::RexState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    bool attackStarted = false;
    bool attackEnded = false;
    std::string currentAttack;
    int attacksSinceRoar = 0;

private:
    void onReady();
    void idleLoop();
    void choose();
    void startAttack(const char* animation);
    void throwProjectile();
    void leave();
    void onLeft();
    void dropListeners();
};

class RexHurtState : public RexState {
public:
    static constexpr int MAX_IDLES = 2;
    static constexpr int FALL_TIME = 1369;  // clip ms: the rider lands
    static constexpr double HURT_OUT_SPEED = 0.75;

    using RexState::RexState;
    void enter() override;

    int loopCount = 0;
    int maxIdles = MAX_IDLES;

private:
    void riderFalls();
    void onHurtAnimationComplete();
    void endHurt();
    void onHurtOut();
    void onBackUp();
};

class RexDeadState : public RexState {
public:
    static constexpr int SWALLOW_TIME = 1600;  // clip ms
    static constexpr double SLOW_MOTION = 0.5;
    static constexpr double CAMERA_OFFSET = -0.2;  // of the view's width

    using RexState::RexState;
    void enter() override;

private:
    void swallow();
    void onDeathComplete();
};

}  // namespace game
