/*
 * Runs an effects manager on two bare sprites and checks its night tint and its lightning, which
 * keep time in different ways. The tint fades by tweens on a manual wall clock, moved on by
 * wait(), while the lightning counts calls of update(), so the two can be driven apart. Tint tests
 * read the alpha and the parent of the two tints at chosen times, above all where one change cuts
 * into the fade of the last. The lightning test follows one strike from its first wait to the next
 * pause, with thunder caught in a list instead of being played.
 */
#include "game/effects/EffectsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/display/Sprite.h"
#include "game/core/Game.h"

namespace game {
namespace {

/// The manager on an effects layer and a background, on a manual wall clock; thunder is written down.
class EffectsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the manager is made, so that whatever it starts is timed by the
        // clock the tests hold.
        engine::setClock(clock);
        engine::random().reseed(7);
        Game::width = 800;
        Game::height = 600;
        // The manager gets plain pointers to the sprites, which the fixture owns, so it has to be
        // destroyed while they are still there, as TearDown does.
        effects = engine::make<EffectsManager>(layer.get(), background.get());
        effects->lightning()->thunder = [this](const std::string& id) { thunders.push_back(id); };
    }

    void TearDown() override {
        effects->destroy();
        effects.reset();
        // The tweens are shared by the whole process; one still running would carry over into the
        // next test.
        engine::tweens().clear();
        engine::releaseRetired();
    }

    // Tweens move only when updated, so the clock goes first and the update then sees the new
    // time.
    void wait(double ms) {
        clock->advance(engine::Ms{ms});
        engine::tweens().update();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::Sprite> layer = engine::make<engine::Sprite>();
    std::shared_ptr<engine::Sprite> background = engine::make<engine::Sprite>();
    std::shared_ptr<EffectsManager> effects;
    std::vector<std::string> thunders;
};

TEST_F(EffectsManagerTest, NightTintComesInAfterItsDelayAndGoesOut) {
    const auto& upper = effects->upperTint();
    const auto& lower = effects->lowerTint();
    effects->setNightMode(true);
    // Above the lightning and on top of the background.
    EXPECT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(1).get(), upper.get());
    EXPECT_EQ(lower->parent(), background.get());
    EXPECT_EQ(upper->blendMode(), engine::BlendMode::Multiply);
    EXPECT_FALSE(upper->touchable());

    struct Case {
        double atMs;
        double upper;
        double lower;
    };
    double now = 0;
    // After 1500 ms of delay the fade takes 1000 ms. At 2000 ms it is half way, 0.125 of 0.25 and
    // 0.05 of 0.1; at 2500 it is full, and it stays so.
    for (const Case& row : {Case{1500, 0, 0}, Case{2000, 0.125, 0.05}, Case{2500, 0.25, 0.1}, Case{4000, 0.25, 0.1}}) {
        wait(row.atMs - now);
        now = row.atMs;
        EXPECT_NEAR(upper->alpha(), row.upper, 1e-9) << row.atMs;
        EXPECT_NEAR(lower->alpha(), row.lower, 1e-9) << row.atMs;
    }

    effects->setNightMode(false);
    wait(500);
    EXPECT_NEAR(upper->alpha(), 0.125, 1e-9);
    // The tint stays in its layer while it fades and is taken out only when the fade ends, 1000 ms
    // after the switch.
    EXPECT_EQ(upper->parent(), layer.get());
    wait(500);
    EXPECT_EQ(upper->parent(), nullptr);
    EXPECT_EQ(lower->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(EffectsManagerTest, TurningTheTintOnAgainStartsFromClear) {
    effects->setNightMode(true);
    wait(2500);
    // Switching on again sets the alpha back to 0 and begins the whole delay anew. The tint is not
    // added a second time, so the layer keeps its two children.
    effects->setNightMode(true);
    EXPECT_EQ(effects->upperTint()->alpha(), 0);
    wait(1500);
    EXPECT_EQ(effects->upperTint()->alpha(), 0);
    EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(EffectsManagerTest, AChangeEndsTheFadesOfTheLastOne) {
    const auto& upper = effects->upperTint();
    const auto& lower = effects->lowerTint();
    // Off, then on again before the fade-out ends: its end takes nothing down, and the tint comes in.
    effects->setNightMode(true);
    wait(2500);
    effects->setNightMode(false);
    wait(500);
    // The fade-out is half done here. Had it been left running, its end 500 ms later would take
    // the tints out of their layers.
    effects->setNightMode(true);
    wait(2500);
    EXPECT_EQ(upper->parent(), layer.get());
    EXPECT_EQ(lower->parent(), background.get());
    EXPECT_NEAR(upper->alpha(), 0.25, 1e-9);
    EXPECT_NEAR(lower->alpha(), 0.1, 1e-9);

    // On, then off before the tint came in: the waiting fade-in never starts.
    effects->setNightMode(false);
    wait(1000);
    effects->setNightMode(true);
    wait(500);
    effects->setNightMode(false);
    // Longer than the 2500 ms that delay and fade-in take together, so a fade-in left waiting
    // would have shown by now.
    wait(3000);
    EXPECT_EQ(upper->alpha(), 0);
    EXPECT_EQ(upper->parent(), nullptr);
    EXPECT_EQ(lower->parent(), nullptr);
}

TEST_F(EffectsManagerTest, TintOffBeforeAnyShowsNothingAndRemovesNothing) {
    // The tints have no parent yet, so the end of this fade has nothing to take away; the one
    // child is the lightning.
    effects->setNightMode(false);
    wait(1000);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(background->numChildren(), 0);
}

TEST_F(EffectsManagerTest, LightningStrikesWithThunderAfterItsFrames) {
    const auto& lightning = effects->lightning();
    EXPECT_EQ(lightning->blendMode(), engine::BlendMode::Additive);
    EXPECT_FALSE(lightning->visible());
    effects->setLightningEnabled(true);
    EXPECT_TRUE(lightning->visible());
    // Frames count, not wall time: a long wait moves nothing.
    wait(10000);
    // Stops one update short of the first strike, so that the next single call is the one that
    // brings it.
    for (int frame = 1; frame < LightningEffect::FIRST_STRIKE_FRAMES; ++frame) {
        effects->update();
    }
    EXPECT_EQ(lightning->brightness(), 0);
    EXPECT_TRUE(thunders.empty());
    effects->update();
    ASSERT_EQ(thunders.size(), 1U);
    EXPECT_TRUE(thunders[0] == "thunder1" || thunders[0] == "thunder2");
    EXPECT_GT(lightning->brightness(), 0);
    EXPECT_LE(lightning->brightness(), LightningEffect::MAX_ALPHA);

    // The strike fades out, maybe flaring up again without thunder, and the next one waits 40 to 539 frames.
    int frames = 0;
    while (lightning->brightness() > 0 && frames < 1000) {
        effects->update();
        ++frames;
    }
    EXPECT_EQ(thunders.size(), 1U);
    // The pause is drawn when a strike is started or spent, so with the brightness back at 0 the
    // count must lie in its range.
    EXPECT_GE(lightning->lightningCount(), LightningEffect::MIN_PAUSE_FRAMES);
    EXPECT_LT(lightning->lightningCount(), LightningEffect::MIN_PAUSE_FRAMES + LightningEffect::PAUSE_FRAMES_SPREAD);

    // Switching on what is on keeps the cycle; off hides it and stops it.
    const int count = lightning->lightningCount();
    effects->setLightningEnabled(true);
    EXPECT_EQ(lightning->lightningCount(), count);
    effects->setLightningEnabled(false);
    EXPECT_FALSE(lightning->visible());
    // While it is off, an update must not count the pause down.
    effects->update();
    EXPECT_EQ(lightning->lightningCount(), count);
}

}  // namespace
}  // namespace game
