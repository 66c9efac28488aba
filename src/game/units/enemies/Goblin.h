#pragma once
/// The goblins: the little rock throwers that make up most of every wave. The smallest comes in droves and is
/// now and then magical, paying notes instead of coins; the middling one only turns on the hero near the
/// fountain; the biggest throws three rocks at once and goes for the hero wherever he is.

#include "engine/core/Timers.h"
#include "game/units/BaseUnit.h"

namespace game {

class Goblin : public BaseUnit {
public:
    /// Wall ms between two returns from idling to the chase.
    static constexpr double CHASE_RETURN_INTERVAL = 1000;
    /// Notes a magical goblin spills.
    static constexpr int MAGIC_NOTES = 5;

    /// Level 0, 1 or 2: "goblin0", "goblin" or "goblin2".
    explicit Goblin(int level = 1);

    void init() override;
    /// A small goblin may turn out magical.
    void ready() override;
    /// The unit, then a first frame of idling.
    void create(ViewClass viewClass = nullptr) override;
    /// Found idling, it takes up its chase again.
    void update() override;
    bool canChasePlayer() const override;
    /// Coins, or a magical goblin's notes.
    void dropReward() override;

    bool isMagical() const { return _isMagical; }
    void setIsMagical(bool value);

    /// Wall ms of the last return to the chase; unset before the first.
    double lastStateChange = engine::NaN;

private:
    bool _isMagical = false;
};

}  // namespace game
