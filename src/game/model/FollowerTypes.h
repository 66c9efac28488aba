#pragma once
/// The ids of the fifteen follower kinds. One text keys a follower's unit record, its shop upgrade and its entries
/// in a save slot.

#include <array>
#include <string>

namespace game {

struct FollowerTypes {
    static inline const std::string BLACK_MAGE = "blackMage";
    static inline const std::string ARCHER = "archer";
    static inline const std::string BRAWLER = "brawler";
    static inline const std::string HEALER = "healer";
    static inline const std::string NINJA = "ninja";
    static inline const std::string WIZARD = "wizard";
    static inline const std::string TANK = "tank";
    static inline const std::string NECROMANCER = "necromancer";
    static inline const std::string VOODOO = "voodoo";
    static inline const std::string ENGINEER = "engineer";
    static inline const std::string DWARF = "dwarf";
    static inline const std::string STORM_KNIGHT = "stormKnight";
    static inline const std::string VUZE_DARIV = "vuzeDariv";
    static inline const std::string DREAD_BACK = "dreadBack";
    static inline const std::string SQUIDSWORTH = "squidsworth";

    static const std::array<std::string, 15>& all();
    static bool isFollower(const std::string& type);
    /// The three guests, caged until the bard frees them in play.
    static bool isGuest(const std::string& type);
};

}  // namespace game
