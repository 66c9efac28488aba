#pragma once
/// The storm knight: a back-row follower that shoots electric bolts. Every third bolt charges its sword, and its
/// next attack throws the sword, which homes from foe to foe, rebounding from each and knocking it back, for three
/// strikes.

#include "game/units/BaseUnit.h"

namespace game {

class StormKnight : public BaseUnit {
public:
    /// Bolts that charge the sword.
    static constexpr int BOLTS_PER_THROW = 3;

    explicit StormKnight(int level = 1);
    void init() override;
    /// The party throws the sword once it is charged.
    bool canAttack2() const override;
    /// A bolt; counted even when it did not leave.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
    /// The sword at the attack target, when there is one; the charge is spent whether or not it left.
    void attack2(bool forceShot = false, double angle = engine::NaN) override;
    void destroy() override;

    /// Bolts since the last throw.
    int attackCount = 0;
};

}  // namespace game
