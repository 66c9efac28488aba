/*
 * Names the upgrade ids once, so that the code asking for an upgrade, the store data and a slot's
 * bought levels agree on the spelling. ShopItemData looks ids up in maps that compare case for
 * case, so a value that differs only in capitals is a different upgrade.
 */
#pragma once
/// The ids of the shop's upgrades: the keys of a slot's bought levels. A follower's upgrade has the follower's id.

#include <string>

namespace game {

// The members are inline, so all files that include the header share one object each and no
// separate definition is needed. Changing a value also cuts a slot off from the levels it holds
// under the old id.
struct ShopItemType {
    static inline const std::string BRAWLER = "brawler";
    static inline const std::string BLACK_MAGE = "blackMage";
    static inline const std::string ARCHER = "archer";
    static inline const std::string HEALER = "healer";
    static inline const std::string NINJA = "ninja";
    static inline const std::string TANK = "tank";
    static inline const std::string WIZARD = "wizard";
    static inline const std::string NECROMANCER = "necromancer";
    static inline const std::string ENGINEER = "engineer";
    static inline const std::string VOODOO = "voodoo";
    static inline const std::string DWARF = "dwarf";
    static inline const std::string STORM_KNIGHT = "stormKnight";
    static inline const std::string VUZE_DARIV = "vuzeDariv";
    static inline const std::string SQUIDSWORTH = "squidsworth";
    static inline const std::string DREAD_BACK = "dreadBack";
    static inline const std::string SPEED = "speed";
    static inline const std::string HEALTHY = "healthy";
    static inline const std::string BODYSPRAY = "bodyspray";
    static inline const std::string PARTY_ON = "partyOn";
    // Has no entry in the art table of ShopItemData, and neither has GOLDEN_AXE, so their records
    // get only the default card back.
    static inline const std::string SOLO_HERO = "solohero";
    static inline const std::string NOTEWORTHY = "noteworthy";
    static inline const std::string START_NOTES = "startnotes";
    static inline const std::string SPEED_BUFF = "speedBuff";
    static inline const std::string ATTACK_BUFF = "attackBuff";
    static inline const std::string DEFENCE_BUFF = "defenceBuff";
    static inline const std::string TOWN_HEALTH = "townHealth";
    static inline const std::string TOWN_BARRACKS = "townBarracks";
    static inline const std::string TOWN_COLLEGE = "townCollege";
    static inline const std::string TOWN_FRIENDS = "townFriends";
    static inline const std::string TOWN_PET = "townPet";
    static inline const std::string TOWN_DRUNK = "townDrunk";
    static inline const std::string GOLDEN_AXE = "goldenAxe";
};

}  // namespace game
