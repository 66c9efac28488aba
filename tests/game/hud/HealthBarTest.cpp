// A unit's bar: its fill stays within the whole, a hit's jump shrinks back frame by frame, and each level picks
// its frame (and a foe's its size) once, the boss's frame keeping whatever size the bar had.

#include "game/hud/HealthBar.h"

#include <gtest/gtest.h>

#include "HudFixture.h"

namespace game::test {
namespace {

class HealthBarTest : public HudFixture {};

TEST_F(HealthBarTest, TheFillStaysWithinTheWholeBar) {
    auto bar = engine::make<HealthBar>();
    const double full = bar->fill().quadWidth();
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through. It has to be stored as 0, or the fill's width would become NaN as well.
    const struct { double given, stored; } cases[] = {{1.4, 1}, {-0.2, 0}, {0.25, 0.25}, {engine::NaN, 0}};
    for (const auto& c : cases) {
        bar->updateHits(c.given);
        EXPECT_DOUBLE_EQ(bar->value(), c.stored) << c.given;
        EXPECT_DOUBLE_EQ(bar->fill().quadWidth(), full * c.stored) << c.given;
        EXPECT_DOUBLE_EQ(bar->fill().x(), bar->background().x()) << "cut from the right";
    }
}

TEST_F(HealthBarTest, AJumpShrinksBackInAFixedNumberOfFrames) {
    const struct {
        int level;
        double scale;
        int frames;
    } cases[] = {{0, 1, 50}, {3, 1.35, 70}};
    // The jump multiplies the level's own scale, so a larger bar has more to lose: level 3 starts
    // at 1.35 * PULSE_SCALE and needs about 70 frames, against 50 at level 0.
    for (const auto& c : cases) {
        auto bar = engine::make<HealthBar>(true);
        bar->setEnemyLevel(c.level);
        bar->pulse();
        EXPECT_DOUBLE_EQ(bar->currentScale(), c.scale * HealthBar::PULSE_SCALE);
        int frames = 0;
        // The limit of 1000 frames turns a bar that does not shrink into a failed count instead of
        // an endless loop.
        while (bar->currentScale() > bar->layerScale() && frames < 1000) {
            bar->update();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 2) << c.level;
        // The last step may carry the scale below the level's own, by less than one PULSE_STEP.
        // The bar is not snapped back, so the following lines compare it with the value it
        // reached, not with c.scale.
        EXPECT_GT(bar->currentScale(), c.scale - HealthBar::PULSE_STEP);
        const double rest = bar->currentScale();
        bar->update();
        EXPECT_DOUBLE_EQ(bar->currentScale(), rest) << "it rests there until the next jump";
    }
}

TEST_F(HealthBarTest, AJumpDuringAJumpRestartsAndALevelChangeEndsIt) {
    auto bar = engine::make<HealthBar>(true);
    bar->pulse();
    for (int i = 0; i < 10; ++i) {
        bar->update();
    }
    // After ten of about 50 frames the first jump is still running. The second starts again from
    // the level's scale, so jumps do not add up.
    bar->pulse();
    EXPECT_DOUBLE_EQ(bar->currentScale(), HealthBar::PULSE_SCALE);
    bar->setEnemyLevel(1);
    EXPECT_DOUBLE_EQ(bar->currentScale(), 1.1);
}

TEST_F(HealthBarTest, TheBossFrameKeepsTheSizeTheBarHad) {
    auto fresh = engine::make<HealthBar>(true);
    fresh->setEnemyLevel(4);
    EXPECT_DOUBLE_EQ(fresh->layerScale(), 1);
    EXPECT_EQ(fresh->level(), 4);

    auto noon = engine::make<HealthBar>(true);
    noon->setEnemyLevel(1);
    // Level 4 brings textures but no scale, so the 1.1 from level 1 stays. The order of the two
    // calls is what this case depends on.
    noon->setEnemyLevel(4);
    EXPECT_DOUBLE_EQ(noon->layerScale(), 1.1) << "the second day's golem";
    EXPECT_EQ(noon->chrome().texture(), hearth::Textures::getTexture("inGame/health-bar-enemy-boss"));
    EXPECT_EQ(noon->fill().texture(), hearth::Textures::getTexture("inGame/health-bar-boss-fill"));
}

TEST_F(HealthBarTest, ALevelIsTakenOnceAndOneOutOfRangeShowsTheHighest) {
    auto friendly = engine::make<HealthBar>();
    EXPECT_EQ(friendly->level(), 0);
    friendly->setLevel(9);
    EXPECT_EQ(friendly->level(), 5);
    EXPECT_EQ(friendly->chrome().texture(), hearth::Textures::getTexture("inGame/health-bar5"));
    EXPECT_DOUBLE_EQ(friendly->layerScale(), 1) << "a friend's bar keeps its size at every level";

    auto foe = engine::make<HealthBar>(true);
    foe->setEnemyLevel(2);
    foe->pulse();
    foe->setEnemyLevel(2);
    EXPECT_DOUBLE_EQ(foe->currentScale(), 1.2 * HealthBar::PULSE_SCALE) << "the same level changes nothing";
    foe->setEnemyLevel(9);
    EXPECT_EQ(foe->level(), 4);
    foe->pulse();
    // The level given is compared with the stored one before it is limited. The first 9 was stored
    // as 4, and 9 differs from 4, so the level is applied again and ends the jump; the scale
    // returns to the 1.2 that level 2 left.
    foe->setEnemyLevel(9);
    EXPECT_DOUBLE_EQ(foe->currentScale(), 1.2) << "9 is not the stored level, so it is shown again";
}

TEST_F(HealthBarTest, ItsSizeLeavesOutTheLevelAndTheJump) {
    auto bar = engine::make<HealthBar>(true);
    const double width = bar->barWidth();
    const double height = bar->barHeight();
    bar->setEnemyLevel(3);
    bar->pulse();
    EXPECT_DOUBLE_EQ(bar->barWidth(), width);
    EXPECT_DOUBLE_EQ(bar->barHeight(), height);
    // The bar's own scale does count towards its size, unlike the level's scale and the jump.
    bar->setScale(0.75);
    EXPECT_DOUBLE_EQ(bar->barWidth(), width * 0.75);
    bar->setShowChrome(false);
    EXPECT_FALSE(bar->showChrome());
}

}  // namespace
}  // namespace game::test
