/*
 * Writes small XML documents into a temporary data folder and checks what the model makes of them:
 * the tuning held by GameModel, the unit records behind UnitProps and the shop catalogue of
 * ShopItemData. A test writes its documents, sets the device or mode they depend on, runs the
 * reader or creates a unit, and compares the resulting fields. The results live in static members,
 * so the order of writing, parsing and checking matters. The last test reads the shipped data
 * instead, to hold it to limits on levels, costs and displayed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "ModelFixture.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/model/DataFiles.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/ShopItemData.h"
#include "game/model/UnitProps.h"

namespace game::test {
namespace {

/// Data files written by the test, in a folder of their own.
class DataReadersTest : public ModelFixture {
protected:
    // Each call moves DataFiles from the shipped data to the temporary folder, so whatever else a
    // reader needs must be written too. This is why some tests write empty documents such as a
    // bare followers or store element.
    void write(const std::string& name, const std::string& xml) {
        engine::writeText(folder / "data" / (name + ".xml"), xml);
        DataFiles::setFolder(folder / "data");
    }
    // The device flags go in before parseXml because the parsed speed, unit size and boosts depend
    // on them. The attributes are pasted into the tag as they are, so they must be well-formed
    // XML; an empty string gives an element that takes the defaults.
    void tuning(const std::string& attributes, bool desktop, bool tablet) {
        write("game", "<game " + attributes + "/>");
        GameModel::device.onDesktop = desktop;
        GameModel::device.isTablet = tablet;
        GameModel::parseXml();
    }
};

// A phone gets the unit size times 1.05 and the speed times 0.95: 0.2 becomes 0.21 and 1 becomes
// 0.95. A tablet keeps both as written.
TEST_F(DataReadersTest, TheTuningFollowsTheDevice) {
    tuning(R"(speed="1" unitSize="0.2" desktopSpeed="1.3" desktopBulletBoost="2")", false, false);
    EXPECT_DOUBLE_EQ(GameModel::unitSize, 0.21);
    EXPECT_DOUBLE_EQ(GameModel::globalSpeed, 0.95);
    // The document asks for a boost of 2, but off the desktop the value stays 1.
    EXPECT_EQ(UnitProps::desktopBulletBoost, 1);
    tuning(R"(speed="1" unitSize="0.2")", false, true);
    EXPECT_DOUBLE_EQ(GameModel::unitSize, 0.2);
    EXPECT_DOUBLE_EQ(GameModel::globalSpeed, 1);
    // No unitSize is given here, so the expected 0.15 is the default, left unscaled on a tablet.
    tuning(R"(speed="1" desktopSpeed="1.3" desktopBulletBoost="2" desktopCooldownBoost="0")", true, true);
    EXPECT_DOUBLE_EQ(GameModel::globalSpeed, 1.3);
    EXPECT_DOUBLE_EQ(GameModel::unitSize, 0.15);
    EXPECT_EQ(UnitProps::desktopBulletBoost, 2);
    EXPECT_EQ(UnitProps::desktopCooldownBoost, 1);  // a divisor is never below 1
    // A desktop speed that is no number is passed over, and the plain speed is used with the
    // factor for small screens. The default size is scaled as well: 0.15 * 1.05 = 0.1575.
    tuning(R"(speed="1" desktopSpeed="fast")", true, false);
    EXPECT_DOUBLE_EQ(GameModel::globalSpeed, 0.95);
    EXPECT_DOUBLE_EQ(GameModel::unitSize, 0.1575);
}

TEST_F(DataReadersTest, AMissingDocumentNamesItsFileAndTheCache) {
    DataFiles::setFolder(folder / "data");
    // The reader answers that the cache holds nothing, so neither the folder nor the cache can
    // supply the document and getXml has to throw.
    DataFiles::setCacheReader([](const std::string&) { return std::nullopt; });
    try {
        DataFiles::getXml("followers");
        ADD_FAILURE() << "a missing document was read";
    } catch (const engine::FileError& error) {
        EXPECT_EQ(error.path(), (folder / "data" / "followers.xml").string());
        EXPECT_NE(std::string(error.what()).find("data/campaign.dat"), std::string::npos) << error.what();
    }
    // The cache reader is static and the fixture does not reset it, so it is taken out here.
    DataFiles::setCacheReader(nullptr);
}

// Upgrades start one level below units, so startLevel 3 gives 3 and 2. A buffCost of 7.9 is cut to
// 7, while 0 falls back to 5 just as a missing one does. Only the lower-case "true" hides the HUD.
TEST_F(DataReadersTest, TheTuningDefaults) {
    struct Case {
        std::string attributes;
        int startUnitLevel, startUpgradesLevel, buffCost;
        bool hud;
    };
    for (const Case& c : {Case{"", 1, 0, 5, true}, Case{R"(startLevel="3" buffCost="7.9")", 3, 2, 7, true},
                          Case{R"(startLevel="x" buffCost="0" hideHud="TRUE")", 1, 0, 5, true},
                          Case{R"(hideHud="true" startWave="20")", 1, 0, 5, false}}) {
        tuning(c.attributes, true, true);
        EXPECT_EQ(GameModel::startUnitLevel, c.startUnitLevel) << c.attributes;
        EXPECT_EQ(GameModel::startUpgradesLevel, c.startUpgradesLevel) << c.attributes;
        EXPECT_EQ(GameModel::buffCost, c.buffCost) << c.attributes;
        EXPECT_EQ(GameModel::enableHud, c.hud) << c.attributes;
    }
    // Reads what the last case of the loop left behind, so that case has to stay last.
    EXPECT_EQ(GameModel::startWave, 20);
}

// Damage lists are read by level, counting from 1. The second archer record must not replace the
// first, or the damage would come out as 100.
TEST_F(DataReadersTest, UnitRecordsByLevelAndFirstOfAType) {
    write("followers", R"(<followers><group>
        <follower type="archer" damage="4, 6,9" health="5" cost="10" range="long" attackRange="4"/>
        <follower type="archer" damage="100" health="100"/>
        <follower type="healer" damage="1,2," health="3" walkSpeed="2"/>
        <follower type="goblin" damage="50" health="50"/></group></followers>)");
    write("enemies", R"(<enemies><enemy type="goblin" damage="1,2" health="10,20" reward="5.9" attackRange="4"/>
        <enemy type="kamikaze" damage="3" health="8"/></enemies>)");
    // With false as the last argument the unit keeps the exact values of its record; the default
    // varies them at random, which would break the equalities below.
    auto archer = UnitProps::create("archer", 1, false);
    std::vector<double> damage;
    // Levels 0 and 5 lie outside the list of three, and both read its first entry, 4.
    for (int level : {1, 2, 3, 0, 5}) {
        archer->currentLevel = level;
        damage.push_back(archer->damage());
    }
    EXPECT_EQ(damage, (std::vector<double>{4, 6, 9, 4, 4}));
    EXPECT_EQ(archer->summonCost, 10);
    // Sight is one and a half times the attack range: 4 * 1.5 = 6.
    EXPECT_EQ(archer->sightRange, 6);
    EXPECT_EQ(archer->walkSpeed, 1);
    EXPECT_EQ(archer->bulletSpeed, 0);
    EXPECT_EQ(archer->physicalDefence, 0);
    auto healer = UnitProps::create("healer", 3, false);
    EXPECT_EQ(healer->damage(), 0);  // the list ends in a comma
    EXPECT_EQ(healer->walkSpeed, 2);
    EXPECT_EQ(healer->attackCooldown, 0);
    auto goblin = UnitProps::create("goblin", 1, false);
    EXPECT_EQ(goblin->health(), 10);  // the enemy's record wins over a follower's of the same type
    // Rewards are cut to whole numbers, so 5.9 gives 5.
    EXPECT_EQ(goblin->reward, 5);
    // A type without a record still yields a unit, with a summon cost of 20 and no damage, instead
    // of an error.
    auto unknown = UnitProps::create("nobody");
    EXPECT_EQ(unknown->summonCost, 20);
    EXPECT_EQ(unknown->damage(), 0);
    // The record has health but no damage, and that is enough for the whole parse to throw.
    write("enemies", R"(<enemies><enemy type="rex" health="1"/></enemies>)");
    EXPECT_THROW(UnitProps::parseXml(), engine::Error);
}

TEST_F(DataReadersTest, TheSpreadDiffersForEnemiesAndFollowers) {
    write("followers", R"(<followers><follower type="archer" damage="1" health="1" attackRange="10"
        walkSpeed="1" runSpeed="1" attackCooldown="1000"/></followers>)");
    write("enemies", R"(<enemies><enemy type="imp" damage="1" health="1" attackRange="10"
        walkSpeed="1" runSpeed="1" attackCooldown="1000"/></enemies>)");
    // A fixed seed makes the spread the same on each run, so the bounds at the end cannot fail by
    // chance.
    engine::random().reseed(3);
    double widest[2] = {0, 0};
    for (int i = 0; i < 400; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            auto unit = UnitProps::create(kind == 0 ? "archer" : "imp");
            // Sight has to follow the range after it was varied, not the range in the document.
            EXPECT_DOUBLE_EQ(unit->sightRange, unit->attackRange * 1.5);
            // Each difference is a fraction of the written value: a range of 10.3 counts as 0.03.
            // The walk speed is written as 1, so it needs no division.
            widest[kind] = std::max({widest[kind], std::abs(unit->attackRange / 10 - 1), std::abs(unit->walkSpeed - 1),
                                     std::abs(unit->attackCooldown / 1000 - 1)});
        }
    }
    // The upper bounds are the limits of the spread, 3.5 percent for followers and 10 percent for
    // enemies. The lower bounds show that the values really vary and come close to those limits.
    EXPECT_LE(widest[0], 0.035);
    EXPECT_GT(widest[0], 0.03);
    EXPECT_LE(widest[1], 0.1);
    EXPECT_GT(widest[1], 0.09);
}

TEST_F(DataReadersTest, EnemiesGrowWithTheWave) {
    write("followers", "<followers/>");
    write("enemies", R"(<enemies><enemy type="goblin" damage="2" health="10" reward="10" walkSpeed="1"/>
        <enemy type="kamikaze" damage="3" health="8"/></enemies>)");
    UnitProps::enemyDamageScale = 0.5;
    UnitProps::enemyHealthScale = 1;
    UnitProps::enemyRewardScale = 0.35;
    struct Case {
        int wave, step;
        double damage, health, walk;
        int reward;
    };
    // The figures fit base * (1 + (step - 1) * scale). At step 3 damage is 2 * (1 + 2 * 0.5) = 4
    // and the reward 10 * (1 + 2 * 0.35) = 17. At wave 37 damage and health gain a further factor
    // of 1.2, so 6 becomes 7.2 and 50 becomes 60, but the reward does not.
    for (const Case& c : {Case{-1, 1, 2, 10, 0.8, 10}, Case{12, 3, 4, 30, 1, 17}, Case{37, 5, 7.2, 60, 1, 24}}) {
        auto goblin = UnitProps::create("goblin", 1, false);
        goblin->scaleToWave(c.wave);
        EXPECT_EQ(goblin->waveMultiplier, c.step) << c.wave;
        EXPECT_DOUBLE_EQ(goblin->damage(), c.damage) << c.wave;
        EXPECT_DOUBLE_EQ(goblin->health(), c.health) << c.wave;
        EXPECT_DOUBLE_EQ(goblin->walkSpeed, c.walk) << c.wave;
        EXPECT_EQ(goblin->reward, c.reward) << c.wave;
    }
    auto kamikaze = UnitProps::create("kamikaze", 1, false);
    kamikaze->scaleToWave(12);
    // A kamikaze grows in health only: 8 * 3 = 24, with its damage left at 3.
    EXPECT_EQ(kamikaze->damage(), 3);
    EXPECT_EQ(kamikaze->health(), 24);

    // An insane campaign's enemies grow faster in health; the second day's scale holds there too, and the
    // challenges on the same slot keep the tuning's.
    write("store", "<store/>");
    GameModel::setCurrentSave(std::make_shared<SaveGameData>());
    GameModel::currentSave()->insaneMode = true;
    // At wave 12 the insane campaign gives 35 where the tuning's scale gives 30. At wave 37 the
    // result is 60, the same as without the flag.
    for (const auto& [mode, wave, health] :
         {std::tuple{"normal", 12, 35.0}, std::tuple{"normal", 37, 60.0}, std::tuple{"survival", 12, 30.0}}) {
        GameModel::match.mode = mode;
        auto goblin = UnitProps::create("goblin", 1, false);
        goblin->scaleToWave(wave);
        EXPECT_DOUBLE_EQ(goblin->health(), health) << mode << " " << wave;
    }
    GameModel::match.mode = GameMode::NORMAL;
    GameModel::setCurrentSave(nullptr);
}

// The number of levels comes from the costs, so three costs give three levels. The four values
// include one for level 0. A second record of the same type is ignored, and spaces around the
// numbers are allowed.
TEST_F(DataReadersTest, TheCatalogueReadsCostsValuesAndLevels) {
    write("store", R"(<store><shop>
        <upgrade type="tower" cost="100,200,300" value=" 1, 2,3, 4" lockLastLevel="true"/>
        <upgrade type="tower" cost="5"/>
        <upgrade type="townPet" value="0,1"/></shop></store>)");
    ShopItemData::loadXml();
    auto tower = ShopItemData::getItem("tower");
    EXPECT_EQ(tower->numLevels, 3);
    EXPECT_EQ(*tower->values, (std::vector<double>{1, 2, 3, 4}));
    std::vector<double> costs;
    for (int level = 0; level <= 3; ++level) {
        tower->currentLevel = level;
        costs.push_back(tower->upgradeCost());
    }
    // NaN is not equal even to itself, so the last cost, for a level with nothing left to buy, has
    // to be checked apart from the list.
    EXPECT_EQ(std::vector<double>(costs.begin(), costs.end() - 1), (std::vector<double>{100, 200, 300}));
    EXPECT_TRUE(std::isnan(costs.back()));
    tower->currentLevel = 2;
    EXPECT_TRUE(tower->isFullyUpgraded());  // the last level waits for the campaign
    // Levels past the end are held to the last one: 9 becomes 3, and the value at level 7 is the
    // fourth, 4.
    EXPECT_EQ(ShopItemData::getItem("tower", 9)->currentLevel, 3);
    EXPECT_EQ(ShopItemData::getItemValue("tower", 7), 4);
    EXPECT_EQ(ShopItemData::getItemValue("nothing"), 0);
    auto pet = ShopItemData::getItem("townPet");
    // An upgrade without a cost attribute gets a single cost of 0, and therefore one level.
    EXPECT_EQ(pet->cost, std::vector<double>{0});
    EXPECT_EQ(pet->cardBg, "cardBgBlue");
    EXPECT_EQ(pet->statsImage, "townpet");
    auto unknown = ShopItemData::getItem("mystery");
    EXPECT_EQ(unknown->backImage, "davu_card");
    EXPECT_EQ(ShopItemData::getItem("mystery"), unknown);
}

/// The shipped data keeps the limits that the rest of the game relies on.
TEST_F(DataReadersTest, TheShippedDataKeepsTheGamesLimits) {
    GameModel::parseXml();
    EXPECT_EQ(GameModel::startUnitLevel, 1);
    EXPECT_GE(GameModel::buffCost, 1);
    EXPECT_LE(GameModel::buffCost, 10);
    UnitProps::parseXml();
    ShopItemData::loadXml();
    for (const std::string& type : FollowerTypes::all()) {
        auto unit = UnitProps::create(type, 1, false);
        EXPECT_EQ(unit->damageUpgrades->size(), 6u) << type;
        EXPECT_EQ(unit->healthUpgrades->size(), 6u) << type;
        auto card = ShopItemData::getItem(type);
        EXPECT_EQ(card->numLevels, 6) << type;
        // Compares two truths, so it fails both for a guest with a price and for an ordinary
        // follower whose first cost is -1.
        EXPECT_EQ(card->cost[0] == -1, FollowerTypes::isGuest(type)) << type;
    }
    EXPECT_EQ(UnitProps::create("archer", 1, false)->summonCost, 10);
    for (const char* type :
         {"healthy", "speed", "bodyspray", "noteworthy", "startnotes", "partyOn", "attackBuff", "speedBuff",
          "defenceBuff", "townHealth", "townBarracks", "townCollege", "townFriends", "townPet", "townDrunk"}) {
        auto card = ShopItemData::getItem(type);
        ASSERT_TRUE(card->values) << type;
        // There is one value more than there are costs, because level 0 has a value but is not
        // bought.
        EXPECT_EQ(card->values->size(), card->cost.size() + 1) << type;
        if (card->upgradeText) {
            EXPECT_EQ(card->upgradeText->size(), card->cost.size()) << type;
            continue;
        }
        // Without per-level texts the card shows each value cut to a whole number (the buffs as percents): every
        // level must show a number of its own, and none past the first a 0.
        const std::string id = type;
        std::set<double> shown;
        for (std::size_t level = 0; level < card->values->size(); ++level) {
            const double value = (*card->values)[level];
            // A speedBuff value of 1.25 shows as 25, a defenceBuff value of 0.5 as 50, and other
            // values just lose their fraction.
            const double stat = std::trunc(id == "defenceBuff"                       ? value * 100
                                           : id == "speedBuff" || id == "attackBuff" ? (value - 1) * 100
                                                                                     : value);
            EXPECT_TRUE(level == 0 || stat != 0) << type << " at level " << level;
            shown.insert(stat);
        }
        // The set drops repeats, so its size falls short when two levels would show the same
        // number, as 1.2 and 1.7 would by both showing 1.
        EXPECT_EQ(shown.size(), card->values->size()) << type;
    }
    for (const char* boss : {"ogre", "fireGolem", "floaterBoss", "rex"}) {
        EXPECT_GE(UnitProps::create(boss, 1, false)->reward, 3) << boss;
    }
}

}  // namespace
}  // namespace game::test
