/*
 * Checks how particles are born, move, change and die, by numbers alone and without drawing. A
 * ParticleConfig, parsed from XML or built by hand, goes into a ParticleSimulation; start() opens
 * the emission, and advance() then ages the living particles and adds new ones. Most checks step
 * it frame by frame through run(), while others take a single long step to show that births inside
 * it are still spread over time. The random generator is shared by the whole program, so it is
 * reseeded before each test.
 */
#include "engine/display/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr double FRAME = 1.0 / 60;  // s

/// A definition as the designer tool saves one, with its inconsistent capitals.
constexpr const char* FIRE = R"(<particleEmitterConfig>
  <texture name="texture.png"/>
  <sourcePosition x="160.00" y="300.00"/>
  <sourcePositionVariance x="7.00" y="2.00"/>
  <speed value="100.00"/>
  <speedVariance value="30.00"/>
  <particleLifeSpan value="2.0000"/>
  <particleLifespanVariance value="0.5000"/>
  <angle value="270.00"/>
  <angleVariance value="10.00"/>
  <gravity x="0.00" y="-20.00"/>
  <radialAcceleration value="1.00"/>
  <tangentialAcceleration value="2.00"/>
  <radialAccelVariance value="3.00"/>
  <tangentialAccelVariance value="4.00"/>
  <startColor red="1.00" green="0.31" blue="0.00" alpha="0.62"/>
  <startColorVariance red="0.00" green="0.00" blue="0.10" alpha="0.00"/>
  <finishColor red="0.20" green="0.10" blue="0.05" alpha="0.00"/>
  <finishColorVariance red="0.01" green="0.02" blue="0.03" alpha="0.04"/>
  <maxParticles value="120"/>
  <startParticleSize value="60.00"/>
  <startParticleSizeVariance value="12.00"/>
  <finishParticleSize value="10.00"/>
  <FinishParticleSizeVariance value="5.00"/>
  <duration value="-1.00"/>
  <emitterType value="0"/>
  <maxRadius value="100.00"/>
  <maxRadiusVariance value="6.00"/>
  <minRadius value="3.00"/>
  <minRadiusVariance value="1.00"/>
  <rotatePerSecond value="45.00"/>
  <rotatePerSecondVariance value="5.00"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
  <rotationStart value="10.00"/>
  <rotationStartVariance value="1.00"/>
  <rotationEnd value="90.00"/>
  <rotationEndVariance value="2.00"/>
</particleEmitterConfig>)";

/// One particle at a time, born exactly as set, for checking motion and change over a life.
ParticleConfig exact() {
    ParticleConfig config;
    // One particle over a life of 2 s makes the values easy to check at 1 s, halfway: size 20, a
    // turn of 90 degrees, and red, blue and alpha at 0.5.
    config.maxParticles = 1;
    config.lifespan = 2;
    config.speed = 100;
    config.startSize = 10;
    config.finishSize = 30;
    config.startColour = {1, 0, 0, 1};
    config.finishColour = {0, 0, 1, 0};
    config.rotationEnd = 180;
    return config;
}

void run(ParticleSimulation& system, double seconds) {
    // Sums of 1/60 can end a hair below the target, and without the 1e-9 the loop would then take
    // one step too many. A part of a frame counts as a whole one.
    for (double t = 0; t < seconds - 1e-9; t += FRAME) {
        system.advance(FRAME);
    }
}

class ParticleSimulationTest : public ::testing::Test {
protected:
    // Variances draw from the shared generator, so a fixed seed keeps a test's outcome independent
    // of the tests that ran before it.
    void SetUp() override { random().reseed(7); }
};

TEST_F(ParticleSimulationTest, ReadsADesignerDefinition) {
    // Element names must match whatever their capitals: the sample has both particleLifeSpan and
    // particleLifespanVariance, and a FinishParticleSizeVariance.
    const ParticleConfig c = ParticleConfig::parse(FIRE, "fire.pex");
    EXPECT_EQ(c.textureName, "texture.png");
    EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Gravity);
    EXPECT_EQ(c.sourceX, 160);
    EXPECT_EQ(c.sourceY, 300);
    EXPECT_EQ(c.sourceVarianceX, 7);
    EXPECT_EQ(c.sourceVarianceY, 2);
    EXPECT_EQ(c.speed, 100);
    EXPECT_EQ(c.speedVariance, 30);
    EXPECT_EQ(c.lifespan, 2);
    EXPECT_EQ(c.lifespanVariance, 0.5);
    EXPECT_EQ(c.angle, 270);
    EXPECT_EQ(c.angleVariance, 10);
    EXPECT_EQ(c.gravityY, -20);
    EXPECT_EQ(c.radialAcceleration, 1);
    EXPECT_EQ(c.tangentialAcceleration, 2);
    EXPECT_EQ(c.radialAccelerationVariance, 3);
    EXPECT_EQ(c.tangentialAccelerationVariance, 4);
    // Exact comparison holds for fractions too, because the text and the literal both become the
    // double nearest to the same decimal.
    EXPECT_EQ(c.startColour.green, 0.31);
    EXPECT_EQ(c.startColour.alpha, 0.62);
    EXPECT_EQ(c.startColourVariance.blue, 0.1);
    EXPECT_EQ(c.finishColour.red, 0.2);
    EXPECT_EQ(c.finishColourVariance.alpha, 0.04);
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_EQ(c.startSize, 60);
    EXPECT_EQ(c.startSizeVariance, 12);
    EXPECT_EQ(c.finishSize, 10);
    EXPECT_EQ(c.finishSizeVariance, 5);
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.maxRadius, 100);
    EXPECT_EQ(c.maxRadiusVariance, 6);
    EXPECT_EQ(c.minRadius, 3);
    EXPECT_EQ(c.minRadiusVariance, 1);
    EXPECT_EQ(c.rotatePerSecond, 45);
    EXPECT_EQ(c.rotatePerSecondVariance, 5);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.rotationStart, 10);
    EXPECT_EQ(c.rotationStartVariance, 1);
    EXPECT_EQ(c.rotationEnd, 90);
    EXPECT_EQ(c.rotationEndVariance, 2);

    // The first text never closes its element and the second has the wrong root. Both must end in
    // a FileError that carries the name given to parse(); reaching the line after the call is a
    // failure.
    for (const char* bad : {"<particleEmitterConfig>", "<emitter/>"}) {
        try {
            ParticleConfig::parse(bad, "bad.pex");
            ADD_FAILURE() << bad;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "bad.pex");
        }
    }
}

TEST_F(ParticleSimulationTest, MovesGrowsTurnsAndFadesOverALife) {
    ParticleSimulation system(exact(), 20);
    system.setEmitterPosition(50, 60);
    system.start();
    run(system, 1);
    ASSERT_EQ(system.size(), 1u);
    const Particle& p = system.particles()[0];
    EXPECT_NEAR(p.x, 150, 1e-6);
    EXPECT_NEAR(p.y, 60, 1e-6);
    EXPECT_NEAR(p.size, 20, 1e-6);
    // The scale is the size over the second constructor argument: 20 / 20 = 1.
    EXPECT_NEAR(p.scale, 1, 1e-6);
    // The definition gives angles in degrees, the particle holds radians.
    EXPECT_NEAR(p.rotation, M_PI / 2, 1e-6);
    EXPECT_NEAR(p.red, 0.5, 1e-6);
    EXPECT_NEAR(p.blue, 0.5, 1e-6);
    EXPECT_NEAR(p.alpha, 0.5, 1e-6);
    // A channel at 0.5 is 127.5 of 255 and rounds up to 0x80.
    EXPECT_EQ(p.colour(), 0x800080u);

    // Gravity bends the path; a radial emitter circles its centre, drawing in from the maximum radius.
    ParticleConfig falling = exact();
    falling.gravityY = 100;
    ParticleSimulation drop(falling);
    drop.start();
    run(drop, 1);
    // Falling at 100 for 1 s covers 50 in theory; the bound of 40 leaves room for the error of
    // moving in steps.
    EXPECT_GT(drop.particles()[0].y, 40);

    ParticleConfig circling = exact();
    circling.emitterType = ParticleConfig::EmitterType::Radial;
    circling.maxRadius = 50;
    circling.minRadius = 10;
    circling.rotatePerSecond = 90;
    ParticleSimulation orbit(circling);
    orbit.setEmitterPosition(100, 100);
    orbit.start();
    // A step this short gives birth to the particle with no visible motion, so it is seen at the
    // maximum radius.
    orbit.advance(1e-9);
    EXPECT_NEAR(std::hypot(orbit.particles()[0].x - 100, orbit.particles()[0].y - 100), 50, 1e-6);
    run(orbit, 1);
    const Particle& o = orbit.particles()[0];
    // Halfway through its life the radius is midway between 50 and 10. The angle has gone from 0
    // to -90 degrees, so a positive rotatePerSecond lowers it.
    EXPECT_NEAR(std::hypot(o.x - 100, o.y - 100), 30, 1e-6);
    EXPECT_NEAR(std::atan2(o.y - 100, o.x - 100), -M_PI / 2, 1e-6);
}

TEST_F(ParticleSimulationTest, EmitsAtCapacityOverLifespanSpacedWithinOneStep) {
    ParticleConfig config = exact();
    config.maxParticles = 50;
    ParticleSimulation system(config);
    // The rate is the capacity over the lifespan, 50 / 2 = 25 a second, which keeps a full effect
    // at its capacity.
    EXPECT_EQ(system.emissionRate(), 25);
    system.start();
    // One long step gives each particle the age it would have had: the first is half a second old.
    system.advance(0.5);
    EXPECT_NEAR(static_cast<double>(system.size()), 12.5, 1);
    // Particles are kept oldest first. The front one has moved for 0.5 s at 100; the back one was
    // born less than 1/25 s before the end, so it is short of 4.
    EXPECT_NEAR(system.particles().front().x, 50, 1e-6);
    EXPECT_LT(system.particles().back().x, 100.0 / 25);
    run(system, 5);
    EXPECT_NEAR(static_cast<double>(system.size()), 50, 1);
    EXPECT_LE(system.size(), 50u);

    // A rate set by hand replaces the derived one: after 4 s the older particles are gone and 5 *
    // 2 = 10 remain. NaN brings the derived rate back.
    system.setEmissionRate(5);
    run(system, 4);
    EXPECT_NEAR(static_cast<double>(system.size()), 10, 1);
    system.setEmissionRate(NaN);
    EXPECT_EQ(system.emissionRate(), 25);
}

TEST_F(ParticleSimulationTest, StopsAfterItsDurationAndCompletesOnce) {
    auto owner = make<Object>();
    int completions = 0;
    ParticleSimulation system(exact());
    system.completed.add(owner.get(), [&] { ++completions; });
    // Capacity 10 over a life of 2 s makes the rate five a second.
    system.config().maxParticles = 10;
    system.start(0.5);
    run(system, 0.5 + FRAME);
    EXPECT_FALSE(system.emitting());
    // Five a second: born at 0, 0.2 and 0.4 s, gone two seconds later.
    EXPECT_EQ(system.size(), 3u);
    run(system, 1.4);
    EXPECT_EQ(system.size(), 3u);
    // The time is now about 2.12 s: the first particle died at 2.0 and the second lives until 2.2.
    // Completion waits for the last death at 2.4, not for the end of emission at 0.5.
    run(system, 0.2);
    EXPECT_EQ(system.size(), 2u);
    EXPECT_EQ(completions, 0);
    run(system, 0.4);
    EXPECT_EQ(system.size(), 0u);
    EXPECT_EQ(completions, 1);
    run(system, 1);
    EXPECT_EQ(completions, 1);

    system.start();
    run(system, 1);
    // Stopping ends only the births; living particles move on and die in their time, and then the
    // effect completes. clear() is the reverse: it drops the particles and goes on emitting.
    system.stop();
    const double oldest = system.particles().front().x;
    run(system, 0.5);
    EXPECT_GT(system.particles().front().x, oldest);
    run(system, 2);
    EXPECT_EQ(system.size(), 0u);
    EXPECT_EQ(completions, 2);

    system.start();
    run(system, 1);
    system.clear();
    EXPECT_EQ(system.size(), 0u);
    EXPECT_TRUE(system.emitting());
}

TEST_F(ParticleSimulationTest, TakesNewSettingsWhileRunning) {
    ParticleConfig config = exact();
    config.maxParticles = 100;
    config.lifespan = 4;
    ParticleSimulation system(config);
    system.start();
    run(system, 5);
    EXPECT_NEAR(static_cast<double>(system.size()), 100, 1);

    // Down: the oldest go at once. Up: the rate follows the capacity.
    system.setCapacity(10);
    EXPECT_EQ(system.size(), 10u);
    // At 25 a second the ten youngest are at most about 0.4 s old, so the front one is near 40.
    // Had the oldest been kept, it would be far beyond 100.
    EXPECT_LT(system.particles().front().x, 100);
    system.config().maxParticles = 400;
    // Capacity 400 over 4 s gives 100 births in this second on top of the 10, and none of those is
    // old enough to die.
    run(system, 1);
    EXPECT_NEAR(static_cast<double>(system.size()), 110, 2);
    system.config().maxParticles = 3;
    // A capacity written straight into the config takes effect at the next step, whereas
    // setCapacity() trims at once.
    system.advance(FRAME);
    EXPECT_EQ(system.size(), 3u);

    // New colours, speeds and sizes shape the particles born after the change.
    system.setCapacity(100);
    system.config().startColour = {0, 1, 0, 1};
    system.config().finishColour = {0, 1, 0, 1};
    system.config().speed = 0;
    system.config().startSize = system.config().finishSize = 2;
    system.advance(0.25);
    const Particle& newest = system.particles().back();
    EXPECT_EQ(newest.colour(), 0x00FF00u);
    EXPECT_EQ(newest.size, 2);
    EXPECT_EQ(newest.x, 0);
    // The front particle was born before the change and keeps its own colours.
    EXPECT_NE(system.particles().front().colour(), 0x00FF00u);
}

TEST_F(ParticleSimulationTest, SkipsAheadOverAVeryLongStep) {
    // A dense, short-lived effect: stepping through 2000 s of its births one by one would take seconds.
    ParticleConfig dense = ParticleConfig::parse(FIRE, "fire.pex");
    dense.maxParticles = 20000;
    dense.lifespan = 0.1;
    dense.lifespanVariance = 0.05;
    ParticleSimulation burst(dense);
    burst.start();
    const auto began = std::chrono::steady_clock::now();
    // At 20000 / 0.1 = 200000 a second this step spans 400 million births, but only those of the
    // last 0.15 s, the longest life, can still be alive.
    burst.advance(2000);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));
    EXPECT_GT(burst.size(), 5000u);

    // What shows at the end is what a stepped run would show: a full effect, born around the emitter.
    ParticleConfig config = ParticleConfig::parse(FIRE, "fire.pex");
    config.maxParticles = 2000;
    ParticleSimulation system(config);
    system.start();
    system.advance(2000);
    EXPECT_GT(system.size(), 1500u);
    EXPECT_LE(system.size(), 2000u);
    // The bounds are loose limits on where a stepped run could put a particle. Upwards, 130 * 2.5
    // = 325 plus 62.5 from gravity makes 387.5, within the 450 allowed.
    for (const Particle& p : system.particles()) {
        ASSERT_LT(std::abs(p.x - 160), 200);
        ASSERT_GT(p.y, 300 - 450);  // 130 px/s up for 2.5 s, and gravity up too
        ASSERT_LT(p.y, 310);
    }

    ParticleSimulation brief(config);
    brief.start(1);
    // Emission ends at 1 s and the longest life is 2.5 s, so skipping ahead must not fill the
    // effect as if it were still emitting.
    brief.advance(2000);
    EXPECT_EQ(brief.size(), 0u);
    EXPECT_FALSE(brief.emitting());
}

TEST_F(ParticleSimulationTest, ReplaysTheSameEffectFromTheSameSeed) {
    const ParticleConfig config = ParticleConfig::parse(FIRE, "fire.pex");
    std::vector<double> first;
    for (int pass = 0; pass < 2; ++pass) {
        // The seed is set before the simulation is built, so both passes draw the same numbers in
        // the same order and the doubles can be compared exactly.
        random().reseed(99);
        ParticleSimulation system(config);
        system.start();
        run(system, 1);
        std::vector<double> seen;
        for (const Particle& p : system.particles()) {
            seen.insert(seen.end(), {p.x, p.y, p.size, p.rotation, p.red, p.blue, p.alpha});
        }
        if (pass == 0) {
            first = seen;
        } else {
            EXPECT_EQ(seen, first);
        }
    }
}

}  // namespace
}  // namespace engine
