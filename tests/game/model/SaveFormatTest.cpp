/*
 * Takes saves through their binary AMF form and their JSON form and checks what survives. Good
 * data comes from playedSave, while ill-formed members are built by hand as AMF objects and sent
 * through the real writer, so decode sees bytes as it would from a file. The rule throughout is
 * that a bad member costs only itself and falls back to its default, whereas a bad root or a
 * broken stream raises engine::Error. The last tests damage real saves byte by byte to hold decode
 * to that.
 */
#include "game/model/SaveFormat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixture.h"
#include "SaveSamples.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/io/AmfWriter.h"

namespace game::test {
namespace {

using engine::AmfObject;
using engine::AmfValue;

class SaveFormatTest : public ModelFixture {};

TEST_F(SaveFormatTest, ASaveReadsBackWhole) {
    auto root = SaveFormat::decode(SaveFormat::encode(*playedSave()));
    EXPECT_EQ(root->saveCount, 41);
    EXPECT_EQ(root->version, "1.0.0");
    EXPECT_TRUE(root->muteFx);
    EXPECT_EQ(root->currentWindowSize, "large");
    EXPECT_EQ(root->keyBindings->at("moveUp"), 87);
    EXPECT_EQ(root->localeOverride, "de_DE");
    // The sample leaves this slot empty, and it must come back as null rather than as a fresh
    // game.
    EXPECT_EQ(root->slot2, nullptr);
    const SaveGameData& slot = *root->slot1;
    EXPECT_EQ(slot.playerGold, 1234);
    EXPECT_EQ(slot.purchasesByType().at("squidsworth"), 1);
    EXPECT_EQ(slot.lastLoadout, (std::vector<std::string>{"archer", "healer", "ninja", "dreadBack"}));
    // The sample marks waves 0 to 6 as completed, so the best is index 6.
    EXPECT_EQ(slot.bestCompletedWave(), 6);
    EXPECT_EQ(slot.survivalHiScore(), 187.25);
    EXPECT_EQ(slot.endlessHiScore(), 4828);
    // A score never set is NaN, which equals nothing, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(slot.day2Score()));
    EXPECT_TRUE(std::isnan(slot.day2InsanceScore()));
    EXPECT_TRUE(slot.unlockedUnits.at("healer"));
    EXPECT_TRUE(slot.goldenAxeUnlocked());
    EXPECT_EQ(slot.stats->totalGold(), 9000);
    EXPECT_EQ(slot.stats->enemiesKilled(), 321);
    EXPECT_EQ(slot.stats->timePlayed, 3600.5);
    EXPECT_TRUE(root->slot3->insaneMode);
    EXPECT_EQ(root->slot3->deathWave, 12);
}

TEST_F(SaveFormatTest, StoredNamesAreSpelledAsEverBefore) {
    AmfValue value = SaveFormat::toAmf(*playedSave());
    EXPECT_EQ(value.object()->className, "saveData");
    auto slot = value.object()->get("slot1").object();
    EXPECT_EQ(slot->className, "SaveGameData");
    for (const char* name : {"_survivalHiScore", "survivalHiScore", "_endlessHiScore", "endlessHiScore", "_day2Score",
                             "day2Score", "_day2InsanceScore", "day2InsanceScore", "_purchasesByType",
                             "purchasesByType", "goldenAxeUnlocked", "levelProgress", "enableFixedJoystick"}) {
        // Several values are stored twice, under a name with an underscore and one without, and
        // both must be present.
        EXPECT_TRUE(slot->has(name)) << name;
    }
    // A whole-number field is an AMF integer, a real one a double, as the records declare them.
    EXPECT_EQ(slot->get("_endlessHiScore").type(), AmfValue::Type::Integer);
    // The same score has two types: an integer under its underscored name and a double under the
    // plain one.
    EXPECT_EQ(slot->get("endlessHiScore").type(), AmfValue::Type::Double);
    EXPECT_EQ(slot->get("playerGold").type(), AmfValue::Type::Integer);
    EXPECT_EQ(slot->get("_survivalHiScore").type(), AmfValue::Type::Double);
    // Not each member is doubled: the axe has only its plain name, and the best wave is not stored
    // at all.
    EXPECT_FALSE(slot->has("_goldenAxeUnlocked"));
    EXPECT_FALSE(slot->has("bestCompletedWave"));
    EXPECT_EQ(slot->get("lastLoadout").vector()->typeName, "String");
    auto stats = slot->get("stats").object();
    EXPECT_EQ(stats->className, "gameStats");
    EXPECT_TRUE(stats->has("_totalGold") && stats->has("totalGold") && stats->has("_enemiesKilled"));
}

/// A root holding one slot whose members are given.
std::shared_ptr<SaveData> rootWithSlot(const std::vector<std::pair<std::string, AmfValue>>& members) {
    // Sealed members are the ones an AMF class declares, as opposed to dynamic ones added to a
    // single object.
    auto slot = std::make_shared<AmfObject>();
    slot->className = "SaveGameData";
    slot->sealed = members;
    auto root = std::make_shared<AmfObject>();
    root->className = "saveData";
    // The root always carries a null text and a text where a number belongs, so a slot has to load
    // even beside bad root members.
    root->sealed = {{"slot1", slot}, {"currentWindowSize", nullptr}, {"saveCount", "many"}};
    return SaveFormat::decode(engine::AmfWriter::encode(root));
}

TEST_F(SaveFormatTest, MissingNullOrMistypedMembersTakeTheirDefaults) {
    // An object of a known class, but not the one that belongs under stats.
    auto wrongStats = std::make_shared<AmfObject>();
    wrongStats->className = "saveData";
    auto root = rootWithSlot({{"playerGold", nullptr},
                              {"deathWave", "three"},
                              {"levelProgress", nullptr},
                              {"stats", wrongStats},
                              {"_survivalHiScore", true},
                              {"unlockedUnits", 5}});
    EXPECT_EQ(root->currentWindowSize, "fullscreen");
    EXPECT_EQ(root->saveCount, 0);
    const SaveGameData& slot = *root->slot1;
    EXPECT_EQ(slot.playerGold, GameModel::STARTING_GOLD);
    EXPECT_EQ(slot.deathWave, -1);
    // The default is 20 waves, each at -1, and not an empty list.
    EXPECT_EQ(slot.levelProgress, std::vector<int>(20, -1));
    // Refused stats must be replaced by default ones, since callers use the pointer without a
    // check.
    ASSERT_NE(slot.stats, nullptr);
    EXPECT_EQ(slot.stats->totalGold(), GameModel::STARTING_GOLD);
    EXPECT_EQ(slot.survivalHiScore(), 0);
    EXPECT_TRUE(slot.unlockedUnits.at("archer"));
}

TEST_F(SaveFormatTest, NegativeTotalsFollowTheirRulesInAnyMemberOrder) {
    for (bool backingFirst : {true, false}) {
        auto stats = std::make_shared<AmfObject>();
        stats->className = "gameStats";
        std::vector<std::pair<std::string, AmfValue>> members = {
            {"_totalGold", -50}, {"totalGold", -50}, {"_enemiesKilled", -3}, {"enemiesKilled", -3}};
        // Reversed, the plain name comes before the underscored one. Whichever is read last, the
        // raw -50 must not get past the rule that a total is at least 0.
        if (!backingFirst) {
            std::reverse(members.begin(), members.end());
        }
        stats->sealed = members;
        // The whole-number score drops its fraction: 12.9 becomes 12.
        auto root = rootWithSlot({{"stats", stats}, {"_endlessHiScore", 12.9}, {"endlessHiScore", 12.9}});
        EXPECT_EQ(root->slot1->stats->totalGold(), 0);
        EXPECT_EQ(root->slot1->stats->enemiesKilled(), 0);
        EXPECT_EQ(root->slot1->endlessHiScore(), 12);
    }
}

TEST_F(SaveFormatTest, UnknownPartyIdsAreDropped) {
    auto party = std::make_shared<engine::AmfVector>();
    party->typeName = "String";
    // An unknown id, a number and an empty text sit between two good ids, which must keep their
    // order.
    party->objects = {"archer", "goblin", 7, "squidsworth", ""};
    auto root = rootWithSlot({{"lastLoadout", party}});
    EXPECT_EQ(root->slot1->lastLoadout, (std::vector<std::string>{"archer", "squidsworth"}));
}

TEST_F(SaveFormatTest, DataWithoutARootIsAnError) {
    // A number, a null and an object without a class name are all readable AMF, but none is a
    // save.
    for (const AmfValue& value : {AmfValue(5), AmfValue(nullptr), AmfValue(AmfObject::anonymous())}) {
        EXPECT_THROW(SaveFormat::decode(engine::AmfWriter::encode(value)), engine::Error);
    }
    EXPECT_THROW(SaveFormat::decode(engine::Bytes{0x0A, 0x0B}), engine::Error);
}

TEST_F(SaveFormatTest, TheCloudCopyWritesNanAsNullAndReadsBack) {
    nlohmann::json json = SaveFormat::toJson(*playedSave());
    // JSON has no NaN, so a score never set travels as null and must become NaN again, not 0.
    EXPECT_TRUE(json["slot1"]["day2Score"].is_null());
    EXPECT_TRUE(json["slot2"].is_null());
    EXPECT_EQ(json["slot1"]["stats"]["totalGold"], 9000);
    SaveData copy;
    copy.parse(json.dump());
    EXPECT_EQ(copy.saveCount, 41);
    EXPECT_EQ(copy.slot1->lastLoadout.size(), 4u);
    EXPECT_EQ(copy.slot1->stats->enemiesKilled(), 321);
    EXPECT_TRUE(std::isnan(copy.slot1->day2Score()));
    EXPECT_EQ(copy.slot2, nullptr);
}

TEST_F(SaveFormatTest, TheCloudCopyRejectsForeignRootsAndSkipsForeignSlotKeys) {
    SaveData root;
    // An unknown key refuses the whole root, while inside a slot it is merely skipped, as the
    // calls below show.
    EXPECT_THROW(root.parse(R"({"saveCount": 3, "cheat": true})"), engine::Error);
    EXPECT_THROW(root.parse("[1, 2]"), engine::Error);
    // The best wave has no field to go into, so it is traced and passed over; the gold beside it
    // still lands.
    root.parse(R"({"saveCount": 3, "slot1": {"bestCompletedWave": 4, "playerGold": 77, "nonsense": 1}})");
    EXPECT_EQ(root.slot1->playerGold, 77);
    EXPECT_TRUE(traced("bestCompletedWave"));
    SaveGameData slot;
    // The rules of the binary form hold here too: the unknown party id is dropped and the negative
    // total becomes 0.
    slot.parse(R"({"lastLoadout": ["ninja", "ghost"], "stats": {"totalGold": -3, "gamesStarted": 4}, "x": 1})");
    EXPECT_EQ(slot.lastLoadout, std::vector<std::string>{"ninja"});
    EXPECT_EQ(slot.stats->totalGold(), 0);
    EXPECT_EQ(slot.stats->gamesStarted, 4);
}

/// Every damaged form of a real save either loads or is refused with an error; none crashes, hangs or eats memory.
void expectLoadsOrRefuses(std::span<const std::uint8_t> bytes) {
    try {
        auto root = SaveFormat::decode(bytes);
        // Encoding again walks the whole decoded save, so a half-built one would show here. Only
        // engine::Error is caught; another exception fails the test.
        SaveFormat::encode(*root);
    } catch (const engine::Error&) {
    }
}

TEST_F(SaveFormatTest, EveryTruncationLoadsOrIsRefused) {
    engine::Bytes bytes = SaveFormat::encode(*playedSave());
    // Covers each cut from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        expectLoadsOrRefuses(std::span(bytes).first(size));
    }
}

TEST_F(SaveFormatTest, RandomCorruptionsLoadOrAreRefused) {
    const engine::Bytes clean = SaveFormat::encode(*playedSave());
    // A fixed seed, so a trial that fails will fail again on the next run.
    engine::Random random(2026);
    int loaded = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        engine::Bytes bytes = clean;
        // One to four changes are made in turn, each drawing its position from the size the
        // previous one left.
        for (int change = 1 + random.nextInt(4); change > 0; --change) {
            const auto at = static_cast<std::size_t>(random.nextInt(static_cast<int>(bytes.size())));
            switch (random.nextInt(4)) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(random.nextInt(256));
                    break;
                case 1:
                    bytes[at] ^= static_cast<std::uint8_t>(1 << random.nextInt(8));
                    break;
                case 2:
                    // Shifts all later bytes, so lengths and references written before this point
                    // no longer match what follows.
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(random.nextInt(256)));
                    break;
                default:
                    // Removes 1 to 16 bytes, cut off at the end of the data: at position 95 of
                    // 100, a draw of 16 removes only five.
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() +
                                    static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 1 + random.nextInt(16))));
                    break;
            }
            // The next change needs at least one byte to pick a position from.
            if (bytes.empty()) {
                bytes.push_back(0x0A);
            }
        }
        try {
            SaveFormat::encode(*SaveFormat::decode(bytes));
            // Reached only when both decoding and encoding again went through.
            ++loaded;
        } catch (const engine::Error&) {
        }
    }
    // Most damage hits one member, which then takes its default: the rest of the save survives.
    EXPECT_GT(loaded, 1000);
}

}  // namespace
}  // namespace game::test
