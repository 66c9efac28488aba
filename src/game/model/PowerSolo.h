#pragma once
/// The power solos, which boost the party for as long as the power-up tune plays, and the hero's record of one.

#include <string>

namespace game {

struct PowerSoloType {
    static inline const std::string SPEED = "speed";
    static inline const std::string ATTACK = "attack";
    static inline const std::string DEFENCE = "defence";
};

struct PowerSolo {
    /// Kept for the hero's records; the price that applies is the tuning's `buffCost`.
    static constexpr int NOTE_COST = 10;
    bool isActive = false;
    std::string type;
};

}  // namespace game
