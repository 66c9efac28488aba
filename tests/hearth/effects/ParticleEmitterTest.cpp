/*
 * Steps a particle emitter by hand and checks the life, movement, emission rate and recycling of
 * its particles. Life and movement advance by a fixed amount per update, while the emission
 * interval follows the clock of the test host, so a test controls the two separately. The
 * particles become children of one shared root, and a listener counts how often the emitter
 * completes.
 */
#include "hearth/effects/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/display/Sprite.h"
#include "engine/host/TestHost.h"

namespace hearth {
namespace {

using namespace std::chrono_literals;

class ParticleEmitterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Sprites and texture are let go while the test host still exists, as it is a member and
        // is destroyed after this.
        emitter->destroy();
        engine::releaseRetired();
    }

    /// An emitter with no spread, so that every particle follows the same path.
    std::shared_ptr<ParticleEmitter> exact(int particles) {
        auto made = engine::make<ParticleEmitter>(root, particles, texture);
        made->particleSizeVariance = 0;
        made->vxVariance = 0;
        made->vyVariance = 0;
        made->completed.add(made.get(), [this](ParticleEmitter&) { ++completions; });
        return made;
    }

    /// Steps until it completes; the number of steps taken.
    int stepsToComplete(int limit = 200) {
        // The count must be zero beforehand, or the first step is reported as the last. The limit
        // turns an emitter that never completes into -1 instead of an endless loop.
        for (int step = 1; step <= limit; ++step) {
            emitter->update();
            if (completions > 0) {
                return step;
            }
        }
        return -1;
    }

    // Members are built in this order and the order matters: exact() uses both the root and the
    // texture, and the host has to be there before them.
    engine::TestHost host;
    std::shared_ptr<engine::Texture> texture = engine::Texture::fromBitmap(engine::Bitmap(40, 30));
    std::shared_ptr<engine::Sprite> root = engine::make<engine::Sprite>();
    std::shared_ptr<ParticleEmitter> emitter = exact(1);
    int completions = 0;
};

TEST_F(ParticleEmitterTest, ALifeRunsDownByAFixedAmountEachStepAndFadesInItsSecondHalf) {
    struct Case {
        double life;
        int steps;
    };
    // At 0.03 a step, a life of 0.5 needs 16.7 steps and so ends on the 17th. A life of 1 has 0.01
    // left after 33 steps, and that already ends it.
    for (const Case& c : {Case{1, 33}, Case{0.5, 17}}) {
        SCOPED_TRACE(c.life);
        completions = 0;
        emitter = exact(1);
        emitter->recycleParticles = false;
        emitter->lifeSpan = c.life;
        emitter->start();
        EXPECT_EQ(stepsToComplete(), c.steps);
    }

    emitter = exact(1);
    emitter->recycleParticles = false;
    emitter->start();
    const engine::Image& image = *emitter->head()->sprite;
    std::vector<double> alphas;
    for (int step = 0; step < 20; ++step) {
        emitter->update();
        alphas.push_back(image.alpha());
    }
    // Index 15 is the state after 16 steps. Opacity is twice the remaining life, held at 1: 0.52
    // gives 1.04 and so 1, 0.49 gives 0.98, and 0.4 at the end gives 0.8.
    EXPECT_EQ(alphas[15], 1) << "life 0.52";
    EXPECT_NEAR(alphas[16], 2 * (1 - 17 * 0.03), 1e-9);
    EXPECT_NEAR(alphas[19], 2 * (1 - 20 * 0.03), 1e-9);
}

TEST_F(ParticleEmitterTest, ParticlesStartCentredOnTheOriginAndMovePerStep) {
    emitter = exact(1);
    emitter->particleSize = 20;
    emitter->vx = 2;
    emitter->vy = -5;
    emitter->gravity = 1;
    emitter->yFriction = 0.5;
    emitter->update();  // never started: the first step fills it
    ASSERT_EQ(emitter->numParticles(), 1);
    const engine::Image& image = *emitter->head()->sprite;
    EXPECT_DOUBLE_EQ(image.width(), 20);
    EXPECT_DOUBLE_EQ(image.x(), -10) << "half its width left of 0 without an origin";
    EXPECT_DOUBLE_EQ(image.y(), 0);
    // The pivot is in the texture's own pixels, half of its width of 40, and not in the scaled
    // width of 20.
    EXPECT_DOUBLE_EQ(image.pivotX(), 20);
    emitter->update();
    // The particle moves by its old speed first, from -10 to -8 and from 0 to -5. Gravity and
    // friction then change the speed for the following step.
    EXPECT_DOUBLE_EQ(image.x(), -8);
    EXPECT_DOUBLE_EQ(image.y(), -5);
    EXPECT_DOUBLE_EQ(emitter->head()->vy, -2) << "(-5 + 1) * 0.5";

    emitter = exact(1);
    // An origin is used as it is, without the shift by half a width.
    emitter->originPoint = engine::Point{100, 50};
    emitter->start();
    EXPECT_DOUBLE_EQ(emitter->head()->sprite->x(), 100);
    EXPECT_DOUBLE_EQ(emitter->head()->sprite->y(), 50);
}

TEST_F(ParticleEmitterTest, AnIntervalHoldsEmissionsToOneAStepOnTheWallClock) {
    emitter = exact(5);
    emitter->emitInterval = 100;
    emitter->minParticles = 3;
    emitter->lifeSpan = 100;
    emitter->start();
    // The minimum of three appears at once, without waiting for the interval. The long life keeps
    // any of them from dying and blurring the count.
    EXPECT_EQ(emitter->numParticles(), 3);
    emitter->update();
    EXPECT_EQ(emitter->numParticles(), 3) << "less than 100 ms since the last";
    host.time().advance(100ms);
    // Two updates after a single advance of 100 ms add one particle, not two.
    emitter->update();
    emitter->update();
    EXPECT_EQ(emitter->numParticles(), 4);

    // Without recycling: one every 200 ms up to five in all, then it drains and completes once.
    emitter->destroy();
    completions = 0;
    emitter = exact(5);
    emitter->recycleParticles = false;
    emitter->emitInterval = 200;
    emitter->lifeSpan = 0.3;  // ten steps
    std::vector<int> added;
    for (int step = 0; step < 60 && completions == 0; ++step) {
        host.time().advance(50ms);
        emitter->update();
        added.push_back(emitter->particlesAdded());
    }
    EXPECT_EQ(emitter->particlesAdded(), 5);
    EXPECT_EQ(completions, 1);
    // The clock moves 50 ms before each step, so the first particle comes at 50 ms and the second
    // at 250 ms, which is index 4. The total counts particles already gone, not those alive.
    EXPECT_EQ(added[3], 1);
    EXPECT_EQ(added[4], 2) << "the next one 200 ms after the first";
    EXPECT_EQ(root->numChildren(), 0);
    emitter->update();
    EXPECT_EQ(completions, 1) << "nothing after completing";
}

TEST_F(ParticleEmitterTest, ARecycledParticleKeepsItsPlaceAndAPausedRecyclerNeverEnds) {
    emitter = exact(3);
    emitter->lifeSpan = 0.1;
    emitter->start();
    std::vector<engine::DisplayObject*> order;
    for (int i = 0; i < root->numChildren(); ++i) {
        order.push_back(root->getChildAt(i).get());
    }
    emitter->pause();
    for (int step = 0; step < 10; ++step) {
        emitter->update();
    }
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(root->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        // Recycling reuses the same display objects at the same depth, so the drawing order does
        // not change.
        EXPECT_EQ(root->getChildAt(i).get(), order[static_cast<std::size_t>(i)]);
    }

    // The emitter is still paused here. Pausing does not stop particles from ageing, and with
    // recycling off they run out and it completes.
    emitter->recycleParticles = false;
    // Lives of four steps, set up afresh at steps 4 and 8: two steps of life are left.
    EXPECT_EQ(stepsToComplete(), 2) << "switched off, it drains";
    // The fixture destroys this emitter once more afterwards, so destroy has to accept a second
    // call.
    emitter->destroy();
    EXPECT_EQ(root->numChildren(), 0);
}

}  // namespace
}  // namespace hearth
