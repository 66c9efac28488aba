#pragma once
/// The numbers of one follower or enemy kind: damage and health per level, summon cost, reach, speeds, shot speed
/// and reward. Every unit takes its own copy, spread a little so that two units of a kind differ; enemies grow it
/// with the time of day.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class UnitProps {
public:
    // Growth per wave step, from the tuning file.
    static inline double enemyDamageScale = 0;
    static inline double enemyHealthScale = 0;
    static inline double enemyRewardScale = 0;
    static inline double enemyBulletSpeedScale = 0;
    /// Desktop factor on the shot speed, and divisor of the cooldown, of every enemy the town sends.
    static inline int desktopBulletBoost = 1;
    static inline int desktopCooldownBoost = 1;

    static inline std::map<std::string, std::shared_ptr<UnitProps>> baseUnitsByType;
    static inline bool isXmlLoaded = false;

    std::string type;
    /// Per level, level 1 first; none for a kind without data.
    std::optional<std::vector<double>> damageUpgrades;
    std::optional<std::vector<double>> healthUpgrades;
    int currentLevel = 0;
    double summonCost = 20;        // notes
    double attackRange = 1;        // world units
    double sightRange = -1;        // world units; -1 is 1.5 times the attack range
    double attackCooldown = 1000;  // ms
    double walkSpeed = 1;
    double runSpeed = 1;
    double bulletSpeed = 1;
    int reward = 0;
    /// Share of a physical hit that the unit shrugs off; no kind's data sets it.
    double physicalDefence = 0;
    std::string rangeText;
    /// The wave step of the last scaling, 1 to 5.
    int waveMultiplier = 1;

    /// Reads both unit files afresh. Throws when an element lacks its damage or health.
    static void parseXml();
    /// A record of its own for a unit of the kind at the level.
    static std::shared_ptr<UnitProps> create(const std::string& type, int level = 1, bool randomize = true);

    double damage() const { return atLevel(damageUpgrades); }
    double health() const { return atLevel(healthUpgrades); }

    std::shared_ptr<UnitProps> clone() const;
    /// Spreads the range, speeds and cooldown: 10 percent for an enemy, 3.5 for a follower.
    void randomize();
    /// Grows an enemy's record to the wave; -1 is the current wave.
    void scaleToWave(int waveIndex = -1);

private:
    double atLevel(const std::optional<std::vector<double>>& list) const;

    static inline std::set<std::string> _enemyTypes;
};

}  // namespace game
