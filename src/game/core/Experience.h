#pragma once
/// A follower's rank in the party. Every enemy the party fells gives each member experience, and at 100, 250,
/// 1000 and 2500 points the follower rises a level, up to 4: it fires faster, takes less damage, deals more, and
/// its criticals come more often. A follower may also be summoned at a rank already (the guilds' training).

#include <array>

#include "engine/core/Signal.h"

namespace game {

class BaseUnit;

class Experience {
public:
    static constexpr int MAX_LEVEL = 4;

    /// One row of the ranks: the points it starts at and its factors.
    struct Rank {
        int startXp;
        double fireRate;      // divides the weapon's cooldown
        double defenceBoost;  // on damage taken
        double damageBoost;   // on the damage of its shots
    };
    static constexpr std::array<Rank, MAX_LEVEL + 1> RANKS{{
        {0, 1, 1, 1},
        {100, 1.1, 0.95, 1.05},
        {250, 1.15, 0.9, 1.1},
        {1000, 1.2, 0.85, 1.15},
        {2500, 1.35, 0.75, 1.25},
    }};

    /// The follower owns its experience, so the pointer is plain.
    explicit Experience(BaseUnit* unit) : unit(unit) {}
    Experience(const Experience&) = delete;
    Experience& operator=(const Experience&) = delete;

    int level() const { return _level; }
    /// A different level is stored and told to `levelUnlocked`; the caller keeps it within 0 to 4.
    void setLevel(int value);
    double fireRate() const { return RANKS[_level].fireRate; }
    double defenceBoost() const { return RANKS[_level].defenceBoost; }
    double damageBoost() const { return RANKS[_level].damageBoost; }

    /// Gathers points; when they reach a higher rank the follower rises to it at once, with one "level up" word
    /// over its head, however many ranks it passes. Nothing in survival, nothing for the meat stack.
    void addXp(int value);

    BaseUnit* unit;
    int currentXp = 0;
    engine::Signal<> levelUnlocked;

private:
    /// The "level up" word over the follower's head.
    void showLevelUp() const;

    int _level = 0;
};

}  // namespace game
