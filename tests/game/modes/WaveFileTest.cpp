/*
 * Checks how wave files become wave objects. Small XML texts go through readText into
 * WaveFile::read, and the tests look at the pacing, groups and drawn kinds of the result, or at
 * the error raised for a damaged file. Another test grows a read day by further rounds with
 * addDay2Rounds. The last one reads the shipped days and holds them to the rules the campaign
 * relies on, so a change to that data can fail here without any change to code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/model/DataFiles.h"
#include "game/model/EnemyTypes.h"
#include "game/model/ModelFixture.h"
#include "game/modes/WaveFile.h"

namespace game::test {
namespace {

// Bad XML fails the expectation here, which keeps a typing slip in a test apart from a refusal by
// WaveFile. The name "waves" is what a refusal must report as its path.
std::vector<std::shared_ptr<BaseWave>> readText(const std::string& xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    return WaveFile::read(document, "waves");
}

TEST(WaveFileTest, AWaveReadsItsPacingAndItsGroups) {
    const auto waves = readText(R"(
        <root><day>
          <wave bossWave="true" spawnStart="300" spawnDelay=" 2000 , 4000 " maxUnits="3">
            <unit type="ogre" count="1" time="0" lane="1" progress="0.5" mainBoss="true"/>
            <unit type="goblin , imp" count="4"/>
            <unit type="imp" count="x" lane="top"/>
          </wave>
        </day>
        <wave spawnDelay="1500"/>
        <wave/></root>)");
    // Waves are found both inside a day and directly under the root, in the order of the document,
    // and an empty one still counts.
    ASSERT_EQ(waves.size(), 3U);
    const BaseWave& boss = *waves[0];
    EXPECT_TRUE(boss.bossWave);
    EXPECT_EQ(boss.spawnStart, 300);
    // The delay is a pair of least and most, with blanks around the numbers ignored.
    EXPECT_EQ(boss.spawnDelay, 2000);
    EXPECT_EQ(boss.spawnDelayMax, 4000);
    EXPECT_EQ(boss.maxUnits, 3);
    // Not-a-number marks a value the file left out. It equals nothing, not even itself, so it has
    // to be tested with isnan.
    EXPECT_TRUE(std::isnan(boss.forcedGameSpeed));
    ASSERT_EQ(boss.units.size(), 3U);
    EXPECT_EQ(boss.units[0]->time, 0);
    EXPECT_EQ(boss.units[0]->lane, 1);
    EXPECT_TRUE(boss.units[0]->mainBoss);
    EXPECT_EQ(boss.units[0]->types, std::vector<std::string>{"ogre"});
    EXPECT_TRUE(std::isnan(boss.units[1]->time));
    EXPECT_TRUE(std::isnan(boss.units[1]->lane));
    // The list holds one drawn kind for each member, so its length follows the count of 4 and not
    // the two names given.
    ASSERT_EQ(boss.units[1]->types.size(), 4U);
    for (const std::string& type : boss.units[1]->types) {
        EXPECT_TRUE(type == "goblin" || type == "imp") << type;
    }
    // Not a number: no members, and a random lane.
    EXPECT_EQ(boss.units[2]->count, 0);
    EXPECT_TRUE(boss.units[2]->types.empty());
    EXPECT_TRUE(std::isnan(boss.units[2]->lane));

    EXPECT_FALSE(waves[1]->bossWave);
    EXPECT_EQ(waves[1]->spawnDelay, 1500);
    // A single delay leaves the upper bound at 0, meaning no range was given.
    EXPECT_EQ(waves[1]->spawnDelayMax, 0);
    EXPECT_EQ(waves[1]->maxUnits, 1);
    EXPECT_EQ(waves[2]->spawnDelay, 0);
    EXPECT_TRUE(waves[2]->units.empty());
}

TEST(WaveFileTest, EachMemberDrawsItsOwnKind) {
    // A fixed seed makes the draws the same on each run. Five reads of eight members give forty
    // draws, ample for both kinds to turn up.
    engine::random().reseed(7);
    std::set<std::string> seen;
    for (int read = 0; read < 5; ++read) {
        const auto waves = readText(R"(<w><wave><unit type="goblin,imp" count="8"/></wave></w>)");
        seen.insert(waves[0]->units[0]->types.begin(), waves[0]->units[0]->types.end());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"goblin", "imp"}));
}

TEST(WaveFileTest, ADamagedFileIsRefusedWithItsName) {
    // The four cases are a file with no wave, a unit with no type, a type list holding only
    // blanks, and an unknown kind named beside a known one in a later wave.
    for (const char* xml : {"<waves/>", "<waves><wave><unit count=\"2\"/></wave></waves>",
                            "<waves><wave><unit type=\" , \" count=\"1\"/></wave></waves>",
                            "<waves><wave/><wave><unit type=\"goblin, dragon\" count=\"9\"/></wave></waves>"}) {
        try {
            readText(xml);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << xml;
        } catch (const engine::FileError& error) {
            EXPECT_EQ(error.path(), "waves") << xml;
        }
    }
}

TEST(WaveFileTest, TheSecondDayGrowsRoundByRound) {
    auto waves = readText(R"(<w>
        <wave><unit type="goblin" count="2"/><unit type="ogre" count="1" time="0"/></wave>
        <wave bossWave="true"><unit type="imp" count="60"/></wave></w>)");
    WaveFile::addDay2Rounds(waves, 10);
    // Two waves read and ten rounds of two more make 22.
    ASSERT_EQ(waves.size(), 22U);
    for (int round = 1; round <= WaveFile::DAY2_ROUNDS; ++round) {
        // The waves read stay in front, so round 1 sits at indexes 2 and 3, and round 10 at 20 and
        // 21.
        const BaseWave& first = *waves[static_cast<std::size_t>(2 * round)];
        const BaseWave& second = *waves[static_cast<std::size_t>(2 * round + 1)];
        // Only the first wave of a round forces the speed: from a base of 10, round 1 gives 12 and
        // round 10 gives 30.
        EXPECT_DOUBLE_EQ(first.forcedGameSpeed, 10 * (1 + 0.2 * round));
        EXPECT_TRUE(std::isnan(second.forcedGameSpeed));
        EXPECT_TRUE(second.bossWave);
        // The boss group fields round + 1 ogres, one drawn kind for each.
        EXPECT_EQ(first.units[1]->count, round + 1);
        EXPECT_EQ(first.units[1]->types, std::vector<std::string>(static_cast<std::size_t>(round + 1), "ogre"));
        const WaveGroup& goblins = *first.units[0];
        EXPECT_EQ(goblins.types.size(), static_cast<std::size_t>(goblins.count));
        // Each of the two goblins may or may not be copied in the early rounds, so the count lies
        // between 2 and 4.
        EXPECT_GE(goblins.count, 2);
        EXPECT_LE(goblins.count, 4);
        if (round >= 4) {
            // Every member is copied, but no group passes a hundred.
            EXPECT_EQ(goblins.count, 4);
            // Sixty imps copied once would be 120, which the limit cuts to 100.
            EXPECT_EQ(second.units[0]->count, 100);
        }
    }
    // The waves read stay as they were.
    EXPECT_EQ(waves[0]->units[0]->count, 2);
    EXPECT_EQ(waves[1]->units[0]->count, 60);
}

TEST(WaveFileTest, TheShippedDaysHoldTheirBossesInPlace) {
    DataFiles::setFolder(shippedData());
    const auto campaign = WaveFile::read(*DataFiles::getXml(WaveFile::FIRST_DAY), WaveFile::FIRST_DAY);
    ASSERT_EQ(campaign.size(), 20U);
    // Keyed by index from 0, so a boss closes each fifth wave of the day.
    const std::map<int, std::string> bosses = {
        {4, EnemyTypes::OGRE}, {9, EnemyTypes::FIRE_GOLEM}, {14, EnemyTypes::FLOATER_BOSS}, {19, EnemyTypes::REX}};
    const std::set<std::string> early = {EnemyTypes::GOBLIN0, EnemyTypes::GOBLIN, EnemyTypes::GOBLIN2,
                                         EnemyTypes::IMP,     EnemyTypes::IMP2,   EnemyTypes::SKELETON};
    for (int index = 0; index < 20; ++index) {
        const BaseWave& wave = *campaign[static_cast<std::size_t>(index)];
        const auto boss = bosses.find(index);
        EXPECT_EQ(wave.bossWave, boss != bosses.end()) << index;
        // Must come before the boss check below, which reads the first group without a bounds
        // check.
        ASSERT_FALSE(wave.units.empty()) << index;
        if (boss != bosses.end()) {
            // Released in the wave's first frame: first in the queue, and due at once.
            EXPECT_EQ(wave.units[0]->types, std::vector<std::string>{boss->second}) << index;
            EXPECT_EQ(wave.units[0]->time, 0) << index;
        } else if (index < 10) {
            // The morning and the noon field only the kinds of the first towns.
            for (const auto& group : wave.units) {
                for (const std::string& type : group->types) {
                    EXPECT_TRUE(early.contains(type)) << index << " " << type;
                }
            }
        }
    }
    // The second day is played eleven times over on one life: a short day, and no rider, whose fall would end it.
    const auto day2 = WaveFile::read(*DataFiles::getXml(WaveFile::SECOND_DAY), WaveFile::SECOND_DAY);
    EXPECT_GE(day2.size(), 2U);
    EXPECT_LE(day2.size(), 3U);
    for (const auto& wave : day2) {
        for (const auto& group : wave->units) {
            for (const std::string& type : group->types) {
                EXPECT_NE(type, EnemyTypes::REX);
                EXPECT_NE(type, EnemyTypes::FLOATER_BOSS);
            }
        }
        if (wave->bossWave) {
            // Its boss leaves in the wave's first frame, or the wave ends with no boss at all.
            const WaveGroup& first = *wave->units.at(0);
            EXPECT_TRUE(first.types.at(0) == EnemyTypes::OGRE || first.types.at(0) == EnemyTypes::FIRE_GOLEM);
            EXPECT_EQ(first.time, 0);
        }
    }
}

}  // namespace
}  // namespace game::test
