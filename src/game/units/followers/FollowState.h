#pragma once
/// A follower in the party: each frame it walks to its place in the hero's formation (the back row behind him,
/// the front row ahead, turned with his heading), joins the party when it first reaches him, and, once settled
/// near its place, or standing where it waits for a standing hero, attacks an enemy in reach: the secondary weapon
/// first, then the main one. It rests while the hero is down, soloing, head-banging or victorious, and always in
/// the escape run.

#include <memory>

#include "game/units/states/UnitState.h"

namespace game {

class Player;

class FollowState : public UnitState {
public:
    /// Game ms after the state is made before the sprite joins the depth-sorted units.
    static constexpr double LAYER_SWITCH_DELAY = 1000;
    /// Game ms from joining the party to the first attack.
    static constexpr double SPAWN_END_DELAY = 1500;

    /// The hero defaults to the unit's.
    explicit FollowState(BaseUnit* unit, std::shared_ptr<Player> hero = nullptr);

    void enter() override;
    void update(double time) override;
    void releaseReferences() override;

    /// One attack animation, its shot armed on the clip; `attack2` for the secondary weapon.
    void startAttack(bool attack2 = false);
    void onAttack();
    void onAttack2();
    void onFireProjectileComplete();
    /// The hero came nearer to this unit during the last frame.
    bool checkIfMovingTowardsUs() const;

    bool isFiring() const;
    void setIsFiring(bool value);

    /// Zombombs and tanks never attack from here.
    bool skipAllAttacks = false;
    /// Game ms of the move to the units layer; -1 once done.
    double layerSwitchTime = -1;
    /// The place's top-left this frame, whole px.
    int tx = 0;
    int ty = 0;

protected:
    void switchLayer();
    bool rests() const;
    void placeSlot();
    void join();
    void decideAttack();
    /// A back-row unit near enough to its place stands where it is while the hero stands.
    bool waitsForStandingHero() const;
    void moveBackRow();
    void moveFrontRow();
    void settle();
    void run(double animationSpeed, double power);
};

}  // namespace game
