#pragma once
/// The category of a unit, which decides its states, its damage rules and what its death does, and its size class.

#include <string>

namespace game {

struct UnitTypes {
    static inline const std::string ENEMY = "enemy";
    static inline const std::string FOLLOWER = "follower";
    static inline const std::string PLAYER = "player";
    static inline const std::string PET = "pet";
    static inline const std::string TOWN_DRUNK = "townDrunk";
    static inline const std::string ZOMBOMB = "zombie";
    static inline const std::string TURRET = "turret";
    static inline const std::string INVISIBLE_ENEMY = "invisibleEnemy";
};

struct UnitSize {
    static inline const std::string SMALL = "small";
    static inline const std::string MEDIUM = "medium";
    static inline const std::string LARGE = "larger";
};

}  // namespace game
