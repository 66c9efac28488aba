#pragma once
/// The ids of the enemy kinds and the four bosses, as the unit data and the wave files name them.

#include <string>

namespace game {

struct EnemyTypes {
    static inline const std::string OGRE = "ogre";
    static inline const std::string GOBLIN0 = "goblin0";
    static inline const std::string GOBLIN = "goblin";
    static inline const std::string GOBLIN2 = "goblin2";
    static inline const std::string IMP = "imp";
    static inline const std::string IMP2 = "imp2";
    static inline const std::string VARO = "varo";
    static inline const std::string SKELETON = "skeleton";
    static inline const std::string SKELETON2 = "skeleton2";
    static inline const std::string BEHOLDER = "beholder";
    static inline const std::string BEHOLDER2 = "beholder2";
    static inline const std::string KAMIKAZE = "kamikaze";
    static inline const std::string FIRE_GOLEM = "fireGolem";
    static inline const std::string FLOATER_BOSS = "floaterBoss";
    static inline const std::string REX = "rex";
};

}  // namespace game
