#pragma once
/// One upgrade of the shop (a follower, a hero upgrade or a town upgrade) and the registry of all of them, read
/// from the store data. An upgrade's level is the number of levels bought; game code reads its value at that level.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ShopItemData {
public:
    std::string type;
    std::string name;
    std::string desc;
    std::string statsTitle;
    std::string statsUnit;
    /// One text per level; none when the data gives none.
    std::optional<std::vector<std::string>> upgradeText;
    /// The gold price of going from level n to level n + 1.
    std::vector<double> cost;
    int numLevels = 0;
    /// What each level grants, from level 0 on; none when the data gives none.
    std::optional<std::vector<double>> values;
    int currentLevel = 0;
    /// The last level opens only once the campaign is won.
    bool lockLastLevel = false;
    /// The follower id of a unit upgrade; empty for hero and town upgrades.
    std::string followerType;
    std::string cardBg;
    std::string frontImage;
    std::string backImage;
    std::string statsImage;

    /// The price at the current level; NaN once every level is bought. -1 cannot be paid.
    double upgradeCost() const;
    bool isFullyUpgraded() const;

    /// Builds the registry afresh from the store data; every record starts at level 0.
    static void loadXml();
    /// The record of the id (a new empty one, added, for an unknown id), at `level` when it is 0 or more.
    static std::shared_ptr<ShopItemData> getItem(const std::string& type, int level = -1);
    /// The value at `level` (-1: the current one), the last value past the list; 0 for an id not in the registry
    /// and for an upgrade without values.
    static double getItemValue(const std::string& type, int level = -1);
    static bool isLoaded() { return _registry != nullptr; }

private:
    void applyArt();

    static inline std::unique_ptr<std::map<std::string, std::shared_ptr<ShopItemData>>> _registry;
};

}  // namespace game
