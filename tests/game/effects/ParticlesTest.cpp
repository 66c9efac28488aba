/*
 * Runs the particle service on files made up for the occasion: SetUp writes one small definition
 * and one blank 4x4 picture for each entry of Particles::files() into a temporary folder, and
 * start() loads them from there. The service is reached through static calls, so its state
 * outlives a test object and TearDown has to destroy it. Its two signals feed a counter and a list
 * that the tests read after loading. Time passes in the service when a test calls update() with a
 * number of seconds, which lets the life of a particle be followed step by step.
 */
#include "game/effects/Particles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/display/Sprite.h"
#include "engine/host/TestHost.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/textures/Textures.h"

namespace game {
namespace {

// The tests count on these numbers: a life span of 0.2 s, sizes 10 and 20, 50 particles and speed
// 100 give the expected values further down.
constexpr const char* PEX = R"(<particleEmitterConfig>
  <texture name="texture.png"/>
  <speed value="100.00"/>
  <speedVariance value="10.00"/>
  <particleLifeSpan value="0.2"/>
  <angle value="270.00"/>
  <startParticleSize value="10.00"/>
  <finishParticleSize value="20.00"/>
  <maxParticles value="50"/>
  <duration value="-1.00"/>
  <emitterType value="0"/>
</particleEmitterConfig>)";

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        device(1280, hearth::DeviceUtils::DESKTOP);
        for (const Particles::Files& file : Particles::files()) {
            engine::writeText(path(file.definition), PEX);
            engine::writeFile(path(file.texture), engine::encodePng(engine::Bitmap(4, 4)));
        }
        // Connected before start(), so an outcome reported during loading is counted.
        Particles::initComplete().add(owner.get(), [this] { ++completions; });
        Particles::initFailed().add(owner.get(), [this](const std::string& why) { failures.push_back(why); });
    }
    // The service goes before its folder does. The error_code overload keeps a failed removal from
    // throwing out of the teardown.
    void TearDown() override {
        Particles::destroy();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        engine::releaseRetired();
    }

    // Gives the screen a 16:9 shape in whole pixels: 1280 becomes 1280x720 and 1024 becomes
    // 1024x576.
    static void device(int width, const char* name) {
        hearth::test::useDevice({.width = width, .height = width * 9 / 16, .device = name, .dpi = 160});
    }

    // Drops the first character of the listed name; joined with a leading slash, the name would
    // replace _folder instead of extending it.
    std::filesystem::path path(const std::string& file) const { return _folder / file.substr(1); }

    void start() {
        Particles::init(loader, _folder);
        loader.finishAll();
    }

    // mkdtemp writes the unique ending into its argument, hence the local, writable string. Each
    // test object gets its own folder.
    std::filesystem::path _folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "riffwarden-particles-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    engine::TestHost host;
    engine::Loader loader{4};
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    int completions = 0;
    std::vector<std::string> failures;
};

// Follows two systems through one timeline: 0.1 s of emission, release, 0.1 s more, then ten steps
// of 0.05 s, which is well past the 0.2 s life span.
TEST_F(ParticlesTest, SystemsAreBuiltByNameAndLeaveOnceTheyHaveRunOut) {
    start();
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_THROW(Particles::createSystem("noSuchEffect"), engine::Error);

    auto layer = engine::make<engine::Sprite>();
    auto notes = Particles::createSystem(Particles::MUSIC_NOTES);
    auto trail = Particles::createSystem(Particles::MAGIC_TRAIL, false);
    layer->addChild(notes);
    layer->addChild(trail);
    EXPECT_TRUE(notes->isEmitting());
    EXPECT_FALSE(trail->isEmitting()) << "two systems of the service are independent";
    EXPECT_EQ(notes->config().startSize, 10) << "standard art keeps the definition's size";
    Particles::update(0.1);
    EXPECT_GT(notes->numParticles(), 0);

    // Handed back, a system finishes its particles on screen and leaves at the update after the last one.
    Particles::destroySystem(notes);
    Particles::destroySystem(nullptr);
    EXPECT_FALSE(notes->isEmitting());
    Particles::update(0.1);
    // Particles born late in the first step have not yet lived 0.2 s, so the released system is
    // still listed and still on its layer.
    EXPECT_EQ(Particles::systems().size(), 2u);
    EXPECT_EQ(notes->parent(), layer.get());
    for (int frame = 0; frame < 10; ++frame) {
        Particles::update(0.05);
    }
    // The trail has no particles either, yet it stays: a system must have been handed back before
    // running empty removes it.
    EXPECT_EQ(Particles::systems(), std::vector<std::shared_ptr<engine::ParticleSystem>>{trail});
    EXPECT_EQ(notes->parent(), nullptr);

    // With true the system leaves at once, without waiting for an update.
    Particles::destroySystem(trail, true);
    EXPECT_TRUE(Particles::systems().empty());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(ParticlesTest, AWeakDeviceGetsThinnedSystemsThatItNeverAdvances) {
    start();
    auto plain = Particles::createSystem(Particles::HEALING_BURST);
    Particles::reduce(*plain, 1);
    EXPECT_EQ(plain->capacity(), 50);
    EXPECT_DOUBLE_EQ(plain->config().speed, 150) << "amount 1 keeps the count and speeds up by half";

    // The device changes after loading, so the profile has to be looked up when a system is
    // created.
    device(1024, hearth::DeviceUtils::ANDROID);  // a narrow Android screen is the low profile
    auto weak = Particles::createSystem(Particles::HEALING_BURST);
    EXPECT_EQ(weak->capacity(), 20);
    EXPECT_DOUBLE_EQ(weak->config().speed, 60);
    EXPECT_DOUBLE_EQ(weak->config().speedVariance, 6);
    Particles::update(0.5);
    EXPECT_FALSE(weak->visible());
    EXPECT_EQ(weak->numParticles(), 0);
}

TEST_F(ParticlesTest, HighDefinitionArtDoublesTheSizes) {
    device(1920, hearth::DeviceUtils::DESKTOP);
    const std::filesystem::path exports = _folder / "assets/texturePacker/exports-jpgxr-hd";
    engine::writeFile(exports / "loadingTextures-hd.png", engine::encodePng(engine::Bitmap(4, 4)));
    engine::writeText(exports / "loadingTextures-hd.xml", "<TextureAtlas/>");
    // The textures come first because the hi-res flag they set decides the sizes asked for below.
    hearth::Textures::init({.loader = &loader, .folder = _folder, .loadClips = false, .loadFont = false});
    start();
    // Stops here if the atlas was not taken as hi-res, since the doubled sizes would then fail for
    // a misleading reason.
    ASSERT_TRUE(hearth::Textures::hiRes());
    auto fire = Particles::createSystem(Particles::BLACKSMITH_FIRE);
    EXPECT_EQ(fire->config().startSize, 20);
    EXPECT_EQ(fire->config().finishSize, 40);
    hearth::Textures::destroy();
}

// Two files are spoilt at once, yet one failure is expected. Either may be met first, so the
// message may name the cut-off definition or the missing picture.
TEST_F(ParticlesTest, AMissingOrDamagedFileIsOneFailureNamingIt) {
    std::filesystem::remove(path(Particles::files()[5].texture));
    engine::writeText(path(Particles::files()[2].definition), "<particleEmitterConfig");
    start();
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].starts_with("[Particles] TexturePackerLoadFailed: ")) << failures[0];
    EXPECT_TRUE(failures[0].find("StunButtonBurst.pex") != std::string::npos ||
                failures[0].find("MusicNotes.png") != std::string::npos)
        << failures[0];
    EXPECT_FALSE(Particles::ready());
}

}  // namespace
}  // namespace game
