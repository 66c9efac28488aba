/*
 * Checks what the town manager does once a fountain and guilds stand: the target list that ends
 * with the fountain, followers stepping out at their guild's door, and coins and notes thrown into
 * the pickup list. SetUp fills the manager's buildings by hand between init and start, on top of
 * the match that PicturesTest provides. Pickups reach their places by tweens, so the tests call
 * settleTweens before they read positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "PicturesFixture.h"
#include "StandIn.h"
#include "engine/core/Tween.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Fountain.h"
#include "game/town/Guilds.h"
#include "game/town/Pickups.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"

namespace game::test {
namespace {

/// The town manager over the campaign's fountain and guilds, with their pictures.
class TownManagerTownTest : public PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        Game::world->body->setSize(WORLD_WIDTH, WORLD_HEIGHT);
        savedFollowers = standInFollowers();
        // The whole town would need its particles and clips; the fountain and the guilds are what the manager reads.
        Game::mode = "survival";
        // Run under "survival", init does not build the town but still makes the buildings record,
        // whose fields are filled below.
        TownManager::init();
        Game::mode = "normal";
        TownManager::innerBounds = TownManager::playfield("normal");
        auto& town = *TownManager::buildings;
        town.townCenter = engine::make<Fountain>();
        town.fightersGuild = engine::make<FightersGuild>();
        town.magesGuild = engine::make<MagesGuild>();
        for (const std::shared_ptr<Entity>& building :
             std::vector<std::shared_ptr<Entity>>{town.townCenter, town.fightersGuild, town.magesGuild}) {
            game->addEntity(building);
        }
        // Both guilds stand at x = 0, so the door test can measure a follower's x from the guild's
        // width alone.
        town.fightersGuild->body->position(0, 300);
        town.magesGuild->body->position(0, 900);
        TownManager::start();
    }
    void TearDown() override {
        // The town ends while the match of PicturesTest still stands; the base is torn down last.
        TownManager::destroy();
        TownManager::followerKinds() = savedFollowers;
        PicturesTest::TearDown();
    }

    /// Wall time for the scatter tweens.
    void settleTweens() {
        // Neither the match nor the timers are run here, so Game::time stands still. The jumpTime
        // check for the notes relies on that.
        clock->advance(engine::Ms{600});
        engine::tweens().update();
    }

    static constexpr int WORLD_WIDTH = 3600;
    static constexpr int WORLD_HEIGHT = 1600;
    std::map<std::string, TownManager::FollowerKind> savedFollowers;
};

TEST_F(TownManagerTownTest, TheFountainIsTheLastTargetOfTheCampaign) {
    ASSERT_NE(TownManager::buildings, nullptr);
    ASSERT_NE(TownManager::buildings->townCenter, nullptr);
    auto archer = TownManager::addFollower("archer");
    TownManager::update();
    ASSERT_EQ(TownManager::allTargets->size(), 2U);
    EXPECT_EQ(TownManager::allTargets->front(), archer);
    EXPECT_EQ(TownManager::allTargets->back(), TownManager::buildings->townCenter);
}

TEST_F(TownManagerTownTest, FollowersStepOutOfTheirGuildsDoor) {
    for (const auto& [kind, hall] :
         std::vector<std::pair<std::string, GuildHall*>>{{"archer", TownManager::buildings->fightersGuild.get()},
                                                         {"healer", TownManager::buildings->magesGuild.get()}}) {
        // Closed first, so that isOpen at the end proves that addFollower opened it.
        hall->closeDoor(false);
        const Body& guild = *hall->body;
        for (int tries = 0; tries < 10; ++tries) {
            auto follower = TownManager::addFollower(kind);
            // The top of a follower whose feet stand 86 % of the way down the guild. x may lie up
            // to two units left of the guild's middle and y up to a tenth of a unit off, each with
            // 1 px for rounding.
            const double feet = guild.y + 0.86 * guild.height - follower->body->height;
            EXPECT_LE(follower->body->x, guild.width * 0.5) << kind;
            EXPECT_GE(follower->body->x, guild.width * 0.5 - 2 * UNIT - 1) << kind;
            EXPECT_NEAR(follower->body->y, feet, 0.1 * UNIT + 1) << kind;
        }
        EXPECT_TRUE(hall->isOpen) << kind;
    }
}

TEST_F(TownManagerTownTest, CoinsScatterAsOneDropIntoANewPickupList) {
    // Holds on to the old list, as addCoins puts a new one in its place; code still walking the
    // old one does not see it change underfoot.
    const auto before = TownManager::powerupList;
    const auto coins = TownManager::addCoins(50, 1000, 800);
    // 50 splits into one 25 and five 5s.
    ASSERT_EQ(coins.size(), 6U);
    EXPECT_NE(TownManager::powerupList, before);
    EXPECT_EQ(*TownManager::powerupList, coins);
    const auto group = coins.front()->group;
    std::vector<int> values;
    for (const auto& pickup : coins) {
        // One shared group is what marks the six coins as a single drop.
        EXPECT_EQ(pickup->group, group);
        values.push_back(static_cast<const CoinPowerup&>(*pickup).value);
    }
    EXPECT_EQ(values, (std::vector<int>{25, 5, 5, 5, 5, 5}));
    settleTweens();
    for (const auto& coin : coins) {
        EXPECT_LE(std::hypot(coin->body->x - 1000, coin->body->y - 800), 0.35 * UNIT + 1);
    }
    // Nothing to pay returns an empty list and leaves the six coins lying.
    EXPECT_TRUE(TownManager::addCoins(0, 10, 10).empty());
    EXPECT_EQ(TownManager::powerupList->size(), 6U);
}

TEST_F(TownManagerTownTest, NotesHopOutInARing) {
    TownManager::addNotes(5, 1000, 800);
    ASSERT_EQ(TownManager::powerupList->size(), 5U);
    settleTweens();
    // Five notes are 72 degrees apart, but all except the first are turned by a further 36: 72 +
    // 36 = 108, then 180, 252 and 324. The first stays at 0.
    const std::vector<double> degrees = {0, 108, 180, 252, 324};
    const double r = static_cast<int>(0.35 * UNIT);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& note = static_cast<const NotePowerup&>(*TownManager::powerupList->at(i));
        const double a = degrees[i] * std::numbers::pi / 180;
        // Offsets are cut toward zero: at 108 degrees with a radius of 35, x is -10.8 and becomes
        // -10, y is 33.3 and becomes 33, so the note lies at 990, 833.
        EXPECT_EQ(note.body->x, 1000 + std::trunc(std::cos(a) * r)) << i;
        EXPECT_EQ(note.body->y, 800 + std::trunc(std::sin(a) * r)) << i;
        // Later notes jump sooner, from 1200 ms for the first down to 1000 ms for the fifth.
        EXPECT_DOUBLE_EQ(note.jumpTime, Game::time + 1200 - 50 * static_cast<double>(i)) << i;
    }
    // Beyond the playfield's right edge, notes fall back inside it.
    TownManager::addNotes(1, WORLD_WIDTH, 800);
    settleTweens();
    // The centre is pulled to half a unit inside maxX. A single note sits at 0 degrees and adds
    // the whole radius, 35 px, so it still lies about 15 px short of the edge.
    EXPECT_EQ(TownManager::powerupList->back()->body->x, std::trunc(TownManager::maxX() - 0.5 * UNIT) + r);
}

}  // namespace
}  // namespace game::test
