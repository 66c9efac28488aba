/*
 * Checks the static Ground: its size by mode, how pieces are scattered and kept apart, and how
 * corpses fade. Ground keeps its layers, piece list and corpse list between calls, so the fixture
 * sets it up anew for each test and takes it down afterwards. Placement is random, so the tests
 * check counts, limits and averages rather than single positions.
 */
#include "game/town/Ground.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/View.h"
#include "game/model/UnitTypes.h"
#include "game/town/PicturesFixture.h"
#include "game/units/BaseUnit.h"

namespace game {
namespace {

/// A dead unit's remains: a view whose sprite the ground takes over, of a unit category.
class Remains : public BaseUnit {
public:
    using BaseUnit::BaseUnit;
    void init() override {
        body = Body::create(this);
        view = engine::make<View>(this);
        view->sprite = view->makeSprite();
    }
};

class GroundTest : public test::PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        Ground::init();
    }
    void TearDown() override {
        // Ground holds an entity of its own, so it must go before the base TearDown, which expects
        // no live entity.
        Ground::destroy();
        PicturesTest::TearDown();
    }
};

TEST_F(GroundTest, TheWorldHasTheSizeOfItsMode) {
    EXPECT_EQ(Ground::width(), 12000);
    EXPECT_EQ(Ground::height(), 6000);
    Game::mode = "survival";
    Game::textureScale = 0.5;
    // Ground takes its size from the mode at init, so a change of mode needs another init to show.
    Ground::init();
    EXPECT_EQ(Ground::width(), 5000);
    EXPECT_EQ(Ground::height(), 5000);
    Game::mode = "endless";
    Game::width = 1280;
    Game::height = 720;
    Ground::init();
    EXPECT_EQ(Ground::width(), 1280);
    EXPECT_EQ(Ground::height(), 720);
    Ground::addDecorators({0, 0, 1280, 720});
    EXPECT_EQ(Ground::layer3->numChildren(), 0) << "the escape run lays its own ground";
    // The layers lie in drawing order, corpses on top.
    const auto& sprite = *Ground::entity->view->sprite;
    ASSERT_EQ(sprite.numChildren(), 4);
    EXPECT_EQ(sprite.getChildAt(0), Ground::layer1);
    EXPECT_EQ(sprite.getChildAt(3), Ground::corpses);
    Game::mode = "normal";
}

TEST_F(GroundTest, TheTownIsStrewnWithTuftsAndPatchesInsideThePlayfield) {
    const engine::Rect field{500, 1000, 10000, 4000};
    Ground::addDecorators(field);
    // 120 tufts, 18 good, 25 plain and 25 bad patches on a desktop.
    EXPECT_EQ(Ground::layer3->numChildren(), 120 + 18 + 25 + 25);
    EXPECT_EQ(Ground::groundPieces.size(), 120u) << "only the tufts keep apart";
    for (const auto& piece : Ground::layer3->children()) {
        EXPECT_GE(piece->x(), field.x + UNIT);
        EXPECT_LE(piece->x(), field.x + field.width - UNIT);
        // With this field the tufts may reach up to y 800 (1000 + 100 - 300), while x stays within
        // 600 to 10400 and y ends at 4900.
        EXPECT_GE(piece->y(), field.y + UNIT - 3 * UNIT) << "tufts climb at most 3 u above the field";
        EXPECT_LE(piece->y(), field.y + field.height - UNIT);
    }
}

TEST_F(GroundTest, AGridCountsItsRowsFromItsHeightAndCentresItsCells) {
    // Each cell is empty at a chance of a quarter, so a few grids show every row.
    std::set<double> rows;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Cells of 1000 px in a field 1000 wide and 2500 high make one column and 2.5 rows,
        // rounded up to three. The third row's centre, 2500, lies right on the lower edge. A given
        // row stays empty in all ten grids with a chance of 0.25 to the tenth power, about one in
        // a million.
        Ground::addGridPieces("grasspiece_", 10 * UNIT, 0, 10 * UNIT, 0, 25 * UNIT);
    }
    for (const auto& piece : Ground::layer3->children()) {
        rows.insert(piece->y());
        EXPECT_EQ(piece->x(), 5 * UNIT) << "one column, centred";
    }
    EXPECT_EQ(rows, (std::set<double>{5 * UNIT, 15 * UNIT, 25 * UNIT}));
}

TEST_F(GroundTest, APieceWithNoRoomLeftStillLandsAtItsLastTry) {
    // A field smaller than the keep-apart distance: the second piece never finds room.
    Ground::addRandomPieces("grasspiece_", 3, 0, 10, 0, 10, Ground::spreadEven, Ground::spreadEven, true, 0, true);
    // Pieces without room are neither dropped nor left out of the list, and the search for a place
    // ends after a limited number of tries.
    EXPECT_EQ(Ground::layer3->numChildren(), 3);
    EXPECT_EQ(Ground::groundPieces.size(), 3u);
}

TEST_F(GroundTest, SpreadsCrowdTowardTheirSide) {
    double left = 0;
    double middle = 0;
    double right = 0;
    constexpr int DRAWS = 2000;
    for (int i = 0; i < DRAWS; ++i) {
        left += Ground::spreadLeft(0, 1);
        middle += Ground::spreadMiddle(0, 1);
        right += Ground::spreadRight(0, 1);
    }
    // Draws within 0 to 1 deviate by at most 0.5, so the mean of 2000 has a standard error of at
    // most about 0.011; the tolerance of 0.03 leaves room for chance.
    EXPECT_NEAR(left / DRAWS, 0.25, 0.03);
    EXPECT_NEAR(middle / DRAWS, 0.5, 0.03);
    EXPECT_NEAR(right / DRAWS, 0.75, 0.03);
}

TEST_F(GroundTest, CorpsesFadeAndLeaveButTheHeroStays) {
    auto goblin = engine::make<Remains>(UnitTypes::ENEMY);
    auto hero = engine::make<Remains>(UnitTypes::PLAYER);
    goblin->destroy();
    hero->destroy();
    Ground::addCorpse(goblin);
    Ground::addCorpse(hero);
    // Adding the goblin again must neither list it twice nor lift it above the hero.
    Ground::addCorpse(goblin);
    ASSERT_EQ(Ground::corpseList.size(), 2u) << "a corpse is listed once";
    EXPECT_EQ(Ground::corpses->getChildAt(1), hero->view->sprite) << "a newer corpse lies on top";

    Game::frameFactor = 1;
    Ground::update();
    EXPECT_DOUBLE_EQ(goblin->view->alpha, 1 - Ground::CORPSE_FADE);
    // The step is 0.008 a frame factor: gone in 125 steps, never shown at alpha 0.
    int frames = 1;
    // One update has already run, hence the count from 1. The goblin's removal shortens the list
    // and ends the loop; the limit of 200 ends it should the corpse never leave.
    while (Ground::corpseList.size() == 2 && frames < 200) {
        EXPECT_GT(goblin->view->alpha, 0);
        Ground::update();
        ++frames;
    }
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(goblin->view->sprite->parent(), nullptr);
    EXPECT_EQ(Ground::corpseList, std::vector<std::shared_ptr<Entity>>{hero});
    EXPECT_DOUBLE_EQ(hero->view->alpha, 1) << "the fallen hero lies until the match ends";
    // TearDown calls destroy once more, so a second call on an emptied Ground has to work.
    Ground::destroy();
    EXPECT_TRUE(Ground::corpseList.empty());
}

}  // namespace
}  // namespace game
