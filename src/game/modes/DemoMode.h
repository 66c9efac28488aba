#pragma once
/// A developer's way of filling the running match for a show or a test fight: followers and enemies on demand,
/// raised upgrades, and one big battle. Every unit comes from the town's factories, so it is tuned for the mode like
/// any other. Nothing in a build for players reaches it; the director's demo start is behind a developer setting.

#include <string>
#include <vector>

namespace game {

class DemoMode {
public:
    DemoMode() = delete;

    /// A follower of `gimmeUnits` arrives within this many wall ms.
    static constexpr int FOLLOWER_SPREAD_MS = 500;

    /// Two goblins and an imp right beside the hero.
    static void fountainAttack();
    /// Every follower upgrade of these kinds at that level.
    static void upgradeUnits(const std::vector<std::string>& types, int level = 1);
    /// `count` followers of each kind, each after its own random wait; one whose match has ended by then stays away.
    static void gimmeUnits(const std::vector<std::string>& types, int count = 1);
    /// `count` enemies of each kind in the middle lane, or beside the hero.
    static void gimmeEnemies(const std::vector<std::string>& types, int count = 1, bool positionAtPlayer = false);
    /// The hero's demo upgrades and 5000 notes.
    static void upgradePlayer();
    /// The full-scale demo fight: 39 enemies at once and, with the guests on, 36 followers.
    static void armaggedon();
};

}  // namespace game
