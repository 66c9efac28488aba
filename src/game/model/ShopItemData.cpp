/*
 * Turns the store data into one shared record per upgrade id and answers price, level and value
 * queries from it. loadXml builds the whole registry, and getItem runs it on first use, while
 * getItemValue never loads and gives 0 until the registry exists. Records are handed out as shared
 * pointers, so a level set through getItem is seen by every holder of that record and by later
 * getItemValue calls that pass no level. Card art does not come from the store data: getItem
 * applies it from a fixed table each time.
 */
#include "game/model/ShopItemData.h"

#include <algorithm>
#include <cmath>

#include "game/model/DataFiles.h"
#include "game/model/DataLists.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "hearth/locale/Strings.h"

namespace game {

namespace {

// The back image for ids without art and for hero upgrades; followers and town upgrades replace it
// in applyArt.
const std::string BACK_CARD = "davu_card";

enum class Kind { Follower, Hero, Town };

// The text members must be literals, empty rather than null, because applyArt assigns them to
// std::string.
struct Art {
    Kind kind;
    const char* front;
    const char* back;   // followers only
    const char* stats;  // hero upgrades only
};

// Built on the first call and shared afterwards. The keys are matched case for case with the
// record's type.
const std::map<std::string, Art>& artTable() {
    static const std::map<std::string, Art> TABLE = {
        {"archer", {Kind::Follower, "UnitPics/archer-thumb", "archer", ""}},
        {"blackMage", {Kind::Follower, "UnitPics/mage-thumb", "mage", ""}},
        {"brawler", {Kind::Follower, "UnitPics/brawler-thumb", "brawler", ""}},
        {"healer", {Kind::Follower, "UnitPics/healer-thumb", "healer", ""}},
        {"ninja", {Kind::Follower, "UnitPics/ninja-thumb", "ninja", ""}},
        {"tank", {Kind::Follower, "UnitPics/tank-thumb", "tank", ""}},
        {"wizard", {Kind::Follower, "UnitPics/wizard-thumb", "wizard", ""}},
        {"necromancer", {Kind::Follower, "UnitPics/necromancer-thumb", "necromancer", ""}},
        {"voodoo", {Kind::Follower, "UnitPics/voodoo-thumb", "voodoo", ""}},
        {"engineer", {Kind::Follower, "UnitPics/engineer-thumb", "engineer", ""}},
        {"dwarf", {Kind::Follower, "UnitPics/dwarf-thumb", "dwarf", ""}},
        {"stormKnight", {Kind::Follower, "UnitPics/storm-thumb", "stormknight", ""}},
        {"vuzeDariv", {Kind::Follower, "UnitPics/meat-thumb", "vuzedariv", ""}},
        {"dreadBack", {Kind::Follower, "UnitPics/dreadback-thumb", "dreadback", ""}},
        {"squidsworth", {Kind::Follower, "UnitPics/squidsworth-thumb", "squidsworth", ""}},
        {"healthy", {Kind::Hero, "healthy", "", "DavuUpgradeIcons/healthy"}},
        {"speed", {Kind::Hero, "speedy", "", "DavuUpgradeIcons/speedy"}},
        {"bodyspray", {Kind::Hero, "bodyspray", "", "DavuUpgradeIcons/mob_mentality"}},
        {"partyOn", {Kind::Hero, "partyon", "", "DavuUpgradeIcons/party_on"}},
        {"startnotes", {Kind::Hero, "inspiration", "", "inspiration"}},
        {"noteworthy", {Kind::Hero, "noteworthy", "", "DavuUpgradeIcons/noteworthy"}},
        {"attackBuff", {Kind::Hero, "songofattack", "", "songofattack"}},
        {"defenceBuff", {Kind::Hero, "songofdefence", "", "songofdefence"}},
        {"speedBuff", {Kind::Hero, "songofspeed", "", "songofspeed"}},
        {"townHealth", {Kind::Town, "towncrystal", "", ""}},
        {"townBarracks", {Kind::Town, "barracks", "", ""}},
        {"townCollege", {Kind::Town, "college", "", ""}},
        {"townFriends", {Kind::Town, "friends", "", ""}},
        {"townPet", {Kind::Town, "townpet", "", ""}},
        {"townDrunk", {Kind::Town, "towndrunk", "", ""}},
    };
    return TABLE;
}

// Makes the prefix of the text keys: "blackMage" becomes "BLACKMAGE", so its title is looked up as
// "BLACKMAGE_TITLE". The unsigned char parameter matters because toupper is undefined for negative
// char values.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// Costs and values: the first blank of the text goes, then each entry is read as a number.
std::vector<double> readCostList(std::string text) {
    // The npos test is needed because erase throws when its position lies past the end of the
    // text.
    if (std::size_t blank = text.find_first_of(" \t\r\n"); blank != std::string::npos) {
        text.erase(blank, 1);
    }
    return readNumberList(text);
}

}  // namespace

// With costs 100, 200, 300, level 2 gives 300 and level 3 gives NaN. Ordered comparisons with NaN
// are false, so a test such as gold >= cost fails by itself.
double ShopItemData::upgradeCost() const {
    return currentLevel >= 0 && currentLevel < static_cast<int>(cost.size()) ? cost[currentLevel] : std::nan("");
}

// With five levels and lockLastLevel set, the limit is 4 until the campaign is complete, so a
// record at level 4 counts as full and then opens again. An empty record made for an unknown id
// has no levels and is full from the start.
bool ShopItemData::isFullyUpgraded() const {
    int limit = numLevels;
    if (lockLastLevel && !GameModel::isCampaignComplete()) {
        --limit;
    }
    return currentLevel >= limit;
}

void ShopItemData::loadXml() {
    // Filled aside and moved into place at the end, so an exception halfway leaves the previous
    // registry standing. Records handed out before a reload stay alive but are no longer the
    // registry's.
    auto registry = std::make_unique<std::map<std::string, std::shared_ptr<ShopItemData>>>();
    auto document = DataFiles::getXml("store");
    pugi::xpath_node_set upgrades = document->select_nodes("//upgrade");
    // Walks from last to first, so when an id occurs twice the later assignment, which is the
    // earlier element in the file, wins.
    for (auto it = upgrades.end(); it != upgrades.begin();) {
        const pugi::xml_node node = (--it)->node();
        auto item = std::make_shared<ShopItemData>();
        item->type = node.attribute("type").value();
        const std::string key = upper(item->type);
        item->name = hearth::getString(key + "_TITLE");
        if (pugi::xml_attribute value = node.attribute("value")) {
            item->values = readCostList(value.value());
        }
        if (pugi::xml_attribute texts = node.attribute("upgradeText")) {
            // Creates the list before filling it, so an attribute that yields no entries gives an
            // empty list rather than none.
            item->upgradeText.emplace();
            for (const std::string& suffix : splitList(texts.value())) {
                item->upgradeText->push_back(hearth::getString(key + "_UPGRADE" + suffix));
            }
        }
        item->lockLastLevel = std::string_view(node.attribute("lockLastLevel").value()) == "true";
        item->desc = hearth::getString(key + "_DESC");
        pugi::xml_attribute cost = node.attribute("cost");
        // Without a cost attribute the upgrade has a single level priced 0, since the number of
        // costs is also the number of levels.
        item->cost = cost ? readCostList(cost.value()) : std::vector<double>{0};
        item->numLevels = static_cast<int>(item->cost.size());
        item->statsTitle = hearth::getString(key + "_STATS_TITLE");
        item->statsUnit = hearth::getString(key + "_STATS_UNIT");
        (*registry)[item->type] = item;
    }
    _registry = std::move(registry);
}

std::shared_ptr<ShopItemData> ShopItemData::getItem(const std::string& type, int level) {
    if (!_registry) {
        loadXml();
    }
    // The lookup inserts an empty slot for an unknown id, and the reference lets the new record
    // below land in that slot, so later calls return the same one.
    std::shared_ptr<ShopItemData>& item = (*_registry)[type];
    if (!item) {
        item = std::make_shared<ShopItemData>();
        item->type = type;
    }
    if (level >= 0) {
        item->currentLevel = level;
        // The limit is the value list, not the cost list: values start at level 0, so four of them
        // allow levels 0 to 3, and a request for 6 is stored as 3.
        if (item->values && !item->values->empty() && level >= static_cast<int>(item->values->size())) {
            item->currentLevel = static_cast<int>(item->values->size()) - 1;
        }
    }
    item->applyArt();
    return item;
}

double ShopItemData::getItemValue(const std::string& type, int level) {
    if (!_registry) {
        return 0;
    }
    auto found = _registry->find(type);
    if (found == _registry->end() || !found->second->values || found->second->values->empty()) {
        return 0;
    }
    const std::vector<double>& values = *found->second->values;
    if (level < 0) {
        level = found->second->currentLevel;
    }
    // Negative levels are raised to 0 before the cast, which would otherwise turn them into huge
    // indexes. The empty list was ruled out above, so size() - 1 cannot wrap.
    return values[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level, 0)), 0, values.size() - 1)];
}

// Sets the default back first, so an id without art still has one and keeps its other art fields
// as they were. The front image must be set before the switch, because the town case copies it
// into the stats image.
void ShopItemData::applyArt() {
    backImage = BACK_CARD;
    auto found = artTable().find(type);
    if (found == artTable().end()) {
        return;
    }
    const Art& art = found->second;
    frontImage = art.front;
    switch (art.kind) {
        case Kind::Follower:
            cardBg = "cardBgGreen";
            backImage = art.back;
            followerType = type;
            statsImage.clear();
            break;
        case Kind::Hero:
            cardBg = "cardBgRed";
            followerType.clear();
            statsImage = art.stats;
            break;
        case Kind::Town:
            cardBg = "cardBgBlue";
            backImage = "townUpgrades";
            statsImage = frontImage;
            followerType.clear();
            break;
    }
}

}  // namespace game
