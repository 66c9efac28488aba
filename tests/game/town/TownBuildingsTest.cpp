/*
 * Builds the campaign's whole town on five bare layers, then checks where things stand and how the
 * townsfolk hand out gifts. The fixture adds particle files to the pictures, because the town has
 * a fire burning at the smithy. Gifts depend on GameModel::friendDropDelay, which is set before
 * the town is built: 0 keeps the townsfolk at home, and a positive delay brings them out. The
 * gifts land in TownManager::powerupList, which is shared beyond a single test.
 */
#include "game/town/TownBuildings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "game/core/Body.h"
#include "game/effects/Particles.h"
#include "game/model/DayTimes.h"
#include "game/model/GameModel.h"
#include "game/town/Fountain.h"
#include "game/town/Guilds.h"
#include "game/town/Pickups.h"
#include "game/town/PicturesFixture.h"
#include "game/town/PowerupTimer.h"
#include "game/town/TownManager.h"
#include "game/town/Townsfolk.h"

namespace game {
namespace {

constexpr const char* FIRE = R"(<particleEmitterConfig><texture name="texture.png"/><maxParticles value="5"/>
<particleLifeSpan value="0.2"/><duration value="-1.00"/><emitterType value="0"/></particleEmitterConfig>)";

class TownBuildingsTest : public test::PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        for (const Particles::Files& file : Particles::files()) {
            // The first character of the path is cut off because joining a folder with a path that
            // starts with a slash would discard the folder.
            engine::writeText(folder() / std::string(file.definition).substr(1), FIRE);
            engine::writeFile(folder() / std::string(file.texture).substr(1), engine::encodePng(engine::Bitmap(4, 4)));
        }
        Particles::init(loader, folder());
        // Finishes the loads that init began, so the effects are there before a town is built.
        loader.finishAll();
        // The loop goes over pointers to the members, so the assignment fills the members
        // themselves and not copies.
        for (auto& layer : {&bottom, &forest, &friends, &top, &particles}) {
            *layer = engine::make<engine::Sprite>();
        }
    }
    void TearDown() override {
        Particles::destroy();
        PicturesTest::TearDown();
    }
    // These are plain pointers without ownership; the fixture's members keep the sprites alive
    // longer than a town local to a test.
    TownLayers layers() const { return {bottom.get(), forest.get(), friends.get(), top.get(), particles.get()}; }

    std::shared_ptr<engine::Sprite> bottom, forest, friends, top, particles;
};

TEST_F(TownBuildingsTest, TheCampaignsTownStandsInItsPlaces) {
    constexpr int W = 12000;
    constexpr int H = 6000;
    GameModel::friendDropDelay = 0;
    TownBuildings town(W, H, false, layers());
    ASSERT_EQ(town.buildings.size(), 3u);
    // The order runs down the screen: the guild at y 1080, the centre at 2250 and the other guild
    // at 3420.
    EXPECT_EQ(town.buildings[0], town.fightersGuild);
    EXPECT_EQ(town.buildings[1], town.townCenter);
    EXPECT_EQ(town.buildings[2], town.magesGuild);
    EXPECT_EQ(town.townCenter->body->x, -0.35 * UNIT) << "partly beyond the left edge";
    EXPECT_EQ(town.townCenter->body->y, 0.375 * H);
    EXPECT_EQ(town.fightersGuild->body->y, 0.18 * H);
    EXPECT_EQ(town.magesGuild->body->y, 0.57 * H);

    // The hero's home is measured from the top strip, at the strips' 1.111 of the world scale.
    const double stripWidth = town.topHouseStrip->width();
    const double stripHeight = town.topHouseStrip->height();
    // The strip's picture is 10 px high in the test atlas, so at 1.111 it measures 11.11 px, and
    // 13.33 px across. That puts the hero's home at about (4.67, 9.33).
    EXPECT_NEAR(stripHeight, 10 * TownBuildings::STRIP_SCALE, 1e-9);
    EXPECT_DOUBLE_EQ(town.heroHomePoint.x, 0.35 * stripWidth);
    EXPECT_DOUBLE_EQ(town.heroHomePoint.y, 0.84 * stripHeight);
    EXPECT_DOUBLE_EQ(town.bottomHouseStrip->x() + town.bottomHouseStrip->width(), W) << "bottom right corner";
    EXPECT_DOUBLE_EQ(town.bottomHouseStrip->y() + town.bottomHouseStrip->height(), H);
    EXPECT_EQ(town.bottomHouseStrip->parent(), top.get()) << "drawn over the units";
    // Nine tenths of the lake lie inside the world; the rest reaches past the right edge.
    EXPECT_EQ(town.lake->body->x, W - 0.9 * town.lake->body->width);
    EXPECT_EQ(town.forest->body->x + town.forest->view->width(), W);
    EXPECT_EQ(town.blacksmithFire->parent(), particles.get());
    EXPECT_EQ(bottom->getChildAt(0), town.grassPath) << "the paths lie under everything";

    // Without the friends upgrade the townsfolk stay at home; the lake's fish still swims.
    EXPECT_FALSE(town.lake->fisher->visible());
    EXPECT_FALSE(town.smithy->smithy->visible());
    EXPECT_FALSE(town.butcher->pig->visible());
    // Twenty seconds with a delay of 0 must bring no gift.
    run(20000);
    EXPECT_EQ(town.lake->powerupTimer->dropsOut(), 0);
    town.destroy();
    EXPECT_TRUE(town.isFountainDead()) << "forgotten, as after the match";
}

TEST_F(TownBuildingsTest, EachTownspersonKeepsOneGiftLyingAboutAtATime) {
    GameModel::friendDropDelay = 1000;
    GameModel::setTimeOfDay(DayTimes::NIGHT);
    TownBuildings town(12000, 6000, false, layers());
    EXPECT_TRUE(town.smithy->smithy->visible());
    // Three seconds hold several delays of 1000 ms, so a timer that did not wait for the pick-up
    // would have dropped more than one gift.
    run(3000);
    EXPECT_EQ(town.smithy->powerupTimer->dropsOut(), 1);
    EXPECT_EQ(town.butcher->powerupTimer->dropsOut(), 1);
    EXPECT_EQ(town.lake->powerupTimer->dropsOut(), 1);
    ASSERT_EQ(TownManager::powerupList->size(), 3u) << "and no more while they lie there";
    int sacks = 0;
    for (const auto& gift : *TownManager::powerupList) {
        // The gifts differ in type; the cast picks out the sack and yields null for the others.
        if (auto sack = std::dynamic_pointer_cast<CoinSacPowerup>(gift)) {
            EXPECT_EQ(sack->value, 200) << "a night's sack";
            ++sacks;
        }
    }
    EXPECT_EQ(sacks, 1);
    // The shared list would keep the gifts alive beyond the test, and the fixture expects no live
    // entity, so it is replaced with an empty one. The delay and the time of day are put back
    // because the fixture's SetUp does not reset them.
    TownManager::powerupList = std::make_shared<PowerupList>();
    GameModel::friendDropDelay = 0;
    GameModel::setTimeOfDay(DayTimes::MORNING);
    town.destroy();
}

}  // namespace
}  // namespace game
