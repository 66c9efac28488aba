// A particle system on the real GL context: its particles drawn in its texture and blend mode, settings taken
// while it runs, and a system that ends itself inside its own completion.

#include "engine/display/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

/// Still, opaque, 8 points across, living 10 s: each particle stays a square at the emitter.
ParticleConfig still(ParticleColour colour) {
    ParticleConfig config;
    config.lifespan = 10;
    config.startSize = config.finishSize = 8;
    config.startColour = config.finishColour = colour;
    config.maxParticles = 10;
    config.blendSource = 1;
    config.blendDestination = 0x0303;
    return config;
}

class ParticleSystemTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Bitmap white(4, 4);
        std::fill(white.pixels.begin(), white.pixels.end(), 255);
        texture = Texture::fromBitmap(white);
        stage = make<Stage>(WIDTH, HEIGHT);
    }
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Stage> stage;
};

TEST_F(ParticleSystemTest, DrawsItsParticlesAndTakesNewSettingsWhileRunning) {
    auto system = make<ParticleSystem>(still({1, 0, 0, 1}), texture);
    stage->mainRoot().addChild(system);
    system->setEmitterPosition(20, 32);
    system->start();
    system->advanceTime(0.5);
    ASSERT_GT(system->numParticles(), 0);
    stage->render(*painter);
    expectNear(pixel(20, 32), {255, 0, 0, 255});
    expectNear(pixel(25, 32), {0, 0, 0, 255});
    const Rect bounds = system->getBounds(stage.get());
    EXPECT_NEAR(bounds.x, 16, 1e-6);
    EXPECT_NEAR(bounds.width, 8, 1e-6);

    // A new colour, place, size and capacity shape the particles born after the change; additive factors add.
    system->clear();
    system->config().startColour = system->config().finishColour = {0, 1, 0, 1};
    system->config().startSize = system->config().finishSize = 4;
    system->config().blendDestination = 1;
    system->applyDefinitionBlend();
    system->setCapacity(3);
    system->setEmissionRate(10);
    system->setEmitterPosition(44, 32);
    auto under = make<Quad>(64, 64, 0x000080);
    stage->mainRoot().addChildAt(under, 0);
    system->advanceTime(5);
    EXPECT_EQ(system->numParticles(), 3);
    stage->render(*painter);
    expectNear(pixel(44, 32), {0, 255, 128, 255});
    expectNear(pixel(20, 32), {0, 0, 128, 255});
    expectNear(pixel(47, 32), {0, 0, 128, 255});

    // A very long step is cut to the lives that can still be running at its end.
    system->advanceTime(2000);
    EXPECT_EQ(system->numParticles(), 3);
}

/// Ends the system it holds inside its completion.
struct Ender : Object {
    std::shared_ptr<ParticleSystem> held;
    int completions = 0;
    void ended(ParticleSystem& system) {
        ++completions;
        system.destroy();
        held.reset();
    }
};

TEST_F(ParticleSystemTest, EndsInsideItsOwnCompletionWithoutHarm) {
    ParticleConfig brief = still({1, 1, 1, 1});
    brief.lifespan = 0.05;
    brief.duration = 0.1;
    auto ender = make<Ender>();
    ender->held = make<ParticleSystem>(brief, texture);
    std::weak_ptr<ParticleSystem> watch = ender->held;
    ender->held->completed.add(ender.get(), &Ender::ended);
    AnimationClock clock;
    clock.add(ender->held);
    ender->held->start();
    for (int frame = 0; frame < 20; ++frame) {
        clock.advance(16ms);
    }
    EXPECT_EQ(ender->completions, 1);
    releaseRetired();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
