/*
 * Drives the static Textures facade through start-up, group loads, a lost GL context and the
 * choice between standard and high-definition art, using small atlases written to a temporary
 * folder. A test writes its files, calls init and settles, then loads a group and looks up
 * textures by region name. Region names are chosen so that a lookup tells which file was read. The
 * facade's state is static and outlives a single init, so the fixture destroys it after each test,
 * and loads within a test build on what came before.
 */
#include "hearth/textures/Textures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/display/text/FontRegistry.h"
#include "engine/render/GpuResource.h"
#include "hearth/device/WindowSize.h"
#include "hearth/textures/AtlasFixture.h"
#include "hearth/textures/TextureManager.h"
#include "spriter/AnimationSet.h"
#include "spriter/Fixture.h"

namespace hearth {
namespace {

using test::Encoding;

constexpr const char* EXPORTS = "assets/texturePacker/exports-jpgxr/";
constexpr const char* EXPORTS_HD = "assets/texturePacker/exports-jpgxr-hd/";

class TexturesTest : public test::AtlasFixture {
protected:
    // The facade holds a pointer to this fixture's loader and a callback that captures the
    // fixture, so it is destroyed while both still exist. The base then releases what that
    // retired.
    void TearDown() override {
        Textures::destroy();
        AtlasFixture::TearDown();
    }

    // The picture is named .png whatever its encoding, so a JPEG XR atlas written here is also a
    // test of decoding by content.
    void plain(const std::string& name, Encoding encoding, const std::vector<std::string>& regions,
               const std::string& exports = EXPORTS, const std::string& suffix = "") {
        writeAtlas(exports + name + suffix + ".png", exports + name + suffix + ".xml", encoding, regions);
    }
    // Splits the pair as the desktop looks for it: the picture in the platform's folder "win", the
    // description beside the plain exports.
    void compressed(const std::string& name, const std::vector<std::string>& regions) {
        writeAtlas(std::string("assets/texturePacker/atf/win/") + name + ".atf", EXPORTS + name + ".xml", Encoding::Ktx,
                   regions);
    }

    /// Starts the facade on a standard-definition desktop and waits for the curtain's atlas.
    void start(std::string size = WindowSize::FULLSCREEN) {
        // Set before init, because the callback passed there reads this member whenever it is
        // called. Tests change the member later to resize the window without a new init.
        windowSize = std::move(size);
        device(1280);
        plain("loadingTextures", Encoding::Png, {"curtain/door", "shared"});
        Textures::init({.loader = &loader,
                        .folder = folder(),
                        .windowSize = [this] { return windowSize; },
                        .loadClips = false,
                        .loadFont = false});
        // Adding the listener after init is early enough, since the answer comes only once files
        // are delivered.
        Textures::initComplete().addOnce(engine::application(), [this] { ++inits; });
        settle();
        // The counter is not reset, so call start at most once in a test. A failed ASSERT leaves
        // only this helper, and the test itself runs on.
        ASSERT_EQ(inits, 1);
    }

    // Replaces the current group as a scene change does and returns the number of completions.
    // Callers expect 1 even when files are missing, and read loadErrors for what went wrong.
    int load(const std::string& group) {
        int completions = 0;
        Textures::loadComplete().add(owner.get(), [&completions] { ++completions; });
        Textures::disposeAll();
        Textures::loadBatch(group);
        EXPECT_EQ(completions, 0) << "never from inside loadBatch";
        settle();
        // The listener refers to a local counter, so it is taken off before returning; the signal
        // itself lives on in the facade.
        Textures::loadComplete().removeOwner(owner.get());
        return completions;
    }

    // Stands for a listening object: signals are tied to it, and removeOwner takes off what was
    // added under it.
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    int inits = 0;
    std::string windowSize;
};

TEST_F(TexturesTest, AGroupOfEveryEncodingLoadsWithProgressAndCompletesOnce) {
    start();
    plain("gameTextures", Encoding::JpegXr, {"inGame/coin1-2", "riffwarden/shadow", "shared"});
    plain("gameTextures2", Encoding::Png, {"inGame/coin1-1", "inGame/coin1-10"});
    compressed("townTextures", {"town/well.png"});
    compressed("townTextures2", {"town/roof"});
    compressed("townTextures3", {"town/gate"});
    plain("townTextures4", Encoding::Png, {"town/fence"});

    ASSERT_EQ(load(Textures::GAME_TEXTURE_GROUP), 1);
    EXPECT_TRUE(Textures::loadErrors().empty());
    EXPECT_EQ(Textures::currentGroup(), Textures::GAME_TEXTURE_GROUP);
    ASSERT_NE(Textures::gameAtlas(), nullptr);
    ASSERT_NE(Textures::townAtlas(), nullptr);
    EXPECT_EQ(Textures::townAtlas()->getNames(), std::vector<std::string>{"town/well"}) << "packed names lose .png";
    EXPECT_EQ(Textures::storyAtlas(), nullptr);
    EXPECT_EQ(Textures::storeAtlas(), nullptr);
    EXPECT_EQ(Textures::clipAtlas(), Textures::gameAtlas());

    auto shadow = Textures::getTexture(Textures::SHADOW);
    // A region is 8 pixels wide but is described with a frame of 12, so width() is the frame and
    // regionWidth() the packed pixels.
    EXPECT_EQ(shadow->width(), 12) << "the untrimmed frame";
    EXPECT_EQ(shadow->regionWidth(), 8);
    EXPECT_EQ(Textures::getImage("town/gate")->width(), 12);
    // The curtain's atlas answers first for a name that both hold.
    EXPECT_EQ(Textures::getTexture("shared"), Textures::loadingAtlas()->getTexture("shared"));

    // A frame sequence comes from every atlas of the group, in name order.
    auto coins = Textures::getTextures("inGame/coin1-");
    // One picture comes from gameTextures and two from gameTextures2. Names are compared as text,
    // so "coin1-10" comes before "coin1-2"; sequences that need number order must pad their
    // numbers.
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0], Textures::getTexture("inGame/coin1-1"));
    EXPECT_EQ(coins[1], Textures::getTexture("inGame/coin1-10"));
    EXPECT_EQ(coins[2], Textures::getTexture("inGame/coin1-2"));
    EXPECT_TRUE(Textures::getTextures("nothing/").empty());
    EXPECT_TRUE(Textures::getTextures("curtain/").empty()) << "the curtain's atlas is not searched";
    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        Textures::getTexture("nothing");
        ADD_FAILURE() << "a missing texture throws";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "[Textures] Unable to find texture: nothing");
    }

    // The next scene replaces the group; the escape run takes its ground as the town.
    plain("groundTextures", Encoding::Png, {"ground/grass"});
    ASSERT_EQ(load(Textures::GAME_WITHOUT_TOWN_TEXTURE_GROUP), 1);
    EXPECT_NE(Textures::townAtlas()->getTexture("ground/grass"), nullptr);
    // The town files are still on disk, so an empty result shows that the earlier group's atlases
    // are no longer searched.
    EXPECT_EQ(Textures::getTextures("town/").size(), 0u);
    // None of the title's files has been written in this test. The load still answers, and the
    // game and town atlases of the last group do not linger.
    ASSERT_EQ(load(Textures::TITLE_TEXTURE_GROUP), 1) << "missing files still complete";
    EXPECT_EQ(Textures::gameAtlas(), nullptr);
    EXPECT_EQ(Textures::townAtlas(), nullptr);
    EXPECT_EQ(Textures::clipAtlas(), nullptr);
    EXPECT_EQ(load("noSuchGroup"), 1) << "an unknown group queues nothing and still completes";
}

// Damages one half of each of two pairs: the picture of gameTextures2 and the description of
// groundTextures. Each pair yields one error, naming the damaged half, and no atlas.
TEST_F(TexturesTest, AMissingOrDamagedAtlasNamesItsFileAndTheGroupStillCompletes) {
    start();
    plain("gameTextures", Encoding::Png, {"inGame/coin1-1"});
    engine::writeText(folder() / EXPORTS / "gameTextures2.png", "not a picture");
    engine::writeText(folder() / EXPORTS / "gameTextures2.xml", test::describe({"hud/bar"}));
    plain("groundTextures", Encoding::Png, {"ground/grass"});
    // Overwrites the good description that plain has just written, leaving its picture intact.
    engine::writeText(folder() / EXPORTS / "groundTextures.xml", "<TextureAtlas><SubTexture");

    ASSERT_EQ(load(Textures::GAME_WITHOUT_TOWN_TEXTURE_GROUP), 1);
    const auto& errors = Textures::loadErrors();
    ASSERT_EQ(errors.size(), 2u);
    // The errors are checked by position, so their order, game before ground, is part of what is
    // tested.
    EXPECT_NE(errors[0].find("gameTextures2.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("groundTextures.xml"), std::string::npos) << errors[1];
    EXPECT_NE(Textures::gameAtlas(), nullptr);
    EXPECT_EQ(Textures::townAtlas(), nullptr);
    // The description that lists hud/bar is well formed, but without its picture no atlas is made
    // from it.
    EXPECT_THROW(Textures::getTexture("hud/bar"), engine::Error);
}

TEST_F(TexturesTest, AManagerReportsProgressBelowOneAndThenOneOnce) {
    device(1280);
    auto manager = engine::make<TextureManager>(loader);
    for (const char* name : {"a", "b", "c"}) {
        writeAtlas(std::string(name) + ".png", std::string(name) + ".xml", Encoding::Png, {name});
        manager->enqueue(folder() / (std::string(name) + ".png"));
        manager->enqueue(folder() / (std::string(name) + ".xml"));
    }
    std::vector<double> progress;
    manager->loadQueue([&progress](double ratio) { progress.push_back(ratio); });
    settle();
    // Three atlases of two files each give six reports, one per file: five below 1 that never
    // fall, then exactly 1.
    ASSERT_EQ(progress.size(), 6u);
    // Stops one short of the end to leave the final 1 out. Written as i + 1 < size() because
    // size() - 1 would wrap around on an empty vector.
    for (std::size_t i = 0; i + 1 < progress.size(); ++i) {
        EXPECT_LT(progress[i], 1);
        EXPECT_LE(progress[i], progress[i + 1]);
    }
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(manager->atlasNames(), (std::vector<std::string>{"a", "b", "c"}));

    progress.clear();
    // The first run used up the queue, so this one has nothing to load and reports a single 1.
    manager->loadQueue([&progress](double ratio) { progress.push_back(ratio); });
    settle();
    EXPECT_EQ(progress, std::vector<double>{1}) << "an empty queue answers too";
}

// Runs init once per device without destroying the facade in between, so each row also checks that
// a new init replaces the scale, platform and curtain atlas of the last.
TEST_F(TexturesTest, HighDefinitionFollowsTheDeviceAndTheInstalledArt) {
    struct Case {
        const char* what;
        int width;
        const char* device;
        bool installHd;
        bool hiRes;
        const char* platform;
    };
    // A desktop of 1920 takes high definition without the game art being installed. A large phone
    // needs that art as well, and a small phone stays on standard art even when it has it.
    const std::vector<Case> cases = {
        {"small desktop", 1280, DeviceUtils::DESKTOP, false, false, "win"},
        {"large desktop", 1920, DeviceUtils::DESKTOP, false, true, "win"},
        {"large phone without the art", 2560, DeviceUtils::ANDROID, false, false, "android"},
        {"large phone with the art", 2560, DeviceUtils::ANDROID, true, true, "android"},
        {"small phone", 1136, DeviceUtils::IPHONE, true, false, "ios"},
    };
    // Both curtain atlases are present for every row, under different region names, so the names
    // read at the end tell which was loaded. On a phone the high-definition curtain alone does not
    // count as installed art.
    plain("loadingTextures", Encoding::Png, {"curtain/door"});
    plain("loadingTextures", Encoding::Png, {"curtain/door-hd"}, EXPORTS_HD, "-hd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what an earlier row installed; removing a file that is not there is no error.
        std::filesystem::remove(folder() / EXPORTS_HD / "gameTextures-hd.png");
        if (c.installHd) {
            plain("gameTextures", Encoding::Png, {"x"}, EXPORTS_HD, "-hd");
        }
        device(c.width, c.device);
        int answered = 0;
        Textures::init({.loader = &loader, .folder = folder(), .loadClips = false, .loadFont = false});
        // Added again for each row, as addOnce drops the listener after its first call.
        Textures::initComplete().addOnce(owner.get(), [&answered] { ++answered; });
        settle();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(Textures::hiRes(), c.hiRes);
        EXPECT_EQ(Textures::textureScale(), c.hiRes ? 1 : 0.5);
        EXPECT_EQ(Textures::platformFolder(), c.platform);
        EXPECT_EQ(Textures::loadingAtlas()->getNames(),
                  std::vector<std::string>{c.hiRes ? "curtain/door-hd" : "curtain/door"});
    }
}

// Asks only for file names: the atlas is requested as compressed, yet the picture is a .png from
// the exports-atf folder, while the description comes from the usual high-definition exports. The
// names are known as soon as init returns, so nothing is settled.
TEST_F(TexturesTest, CompressedAtlasesOfTheBb10ComeAsPlainPictures) {
    device(2560, DeviceUtils::BB10);
    plain("gameTextures", Encoding::Png, {"x"}, EXPORTS_HD, "-hd");
    Textures::init({.loader = &loader, .folder = folder(), .loadClips = false, .loadFont = false});
    EXPECT_EQ(Textures::atlasFiles("townTextures", true),
              (std::vector<std::string>{"assets/texturePacker/exports-atf/townTextures-hd.png",
                                        "assets/texturePacker/exports-jpgxr-hd/townTextures-hd.xml"}));
}

TEST_F(TexturesTest, AnAndroidBuildTakesItsHighDefinitionAtlasesFromTheExpansionFile) {
    device(2560, DeviceUtils::ANDROID);
    const std::filesystem::path expansion = folder() / "expansion";
    // Captures the path by value, because the facade may keep the callback until TearDown, when
    // the test's locals are gone. It is asked for bare names such as "gameTextures-hd.png" and
    // answers with a full path, or nothing if the file is absent.
    const auto fromExpansion = [expansion](const std::string& name) -> std::optional<std::filesystem::path> {
        return engine::fileExists(expansion / name) ? std::optional(expansion / name) : std::nullopt;
    };
    // Each atlas has a region that starts with its own name, such as "groundTextures/x", so a
    // successful lookup proves which atlas was read.
    for (const char* name : {"loadingTextures", "gameTextures", "gameTextures2", "groundTextures"}) {
        plain(name, Encoding::Png, {std::string(name) + "/x"}, "expansion/", "-hd");
    }
    // Only plain atlases are in the expansion file; the compressed ones stay in their platform's folder.
    plain("loadingTextures", Encoding::Png, {"curtain/door"});
    Textures::init(
        {.loader = &loader, .folder = folder(), .expansionFile = fromExpansion, .loadClips = false, .loadFont = false});
    settle();
    ASSERT_TRUE(Textures::hiRes()) << "the installed folder has no high-definition art, the expansion file has";
    ASSERT_NE(Textures::loadingAtlas(), nullptr);
    EXPECT_EQ(Textures::loadingAtlas()->getNames(), std::vector<std::string>{"loadingTextures/x"});
    EXPECT_EQ(Textures::atlasFiles("gameTextures", false),
              (std::vector<std::string>{(expansion / "gameTextures-hd.png").string(),
                                        (expansion / "gameTextures-hd.xml").string()}));
    // This path is relative to the application folder, unlike the full paths that the expansion
    // file gives for the plain atlases.
    EXPECT_EQ(Textures::atlasFiles("townTextures", true)[0], "assets/texturePacker/atf/android/townTextures-hd.atf");
    ASSERT_EQ(load(Textures::GAME_WITHOUT_TOWN_TEXTURE_GROUP), 1);
    EXPECT_TRUE(Textures::loadErrors().empty());
    EXPECT_NE(Textures::getTexture("groundTextures/x"), nullptr);

    // An expansion file without the art leaves the standard art in use.
    Textures::init({.loader = &loader,
                    .folder = folder(),
                    .expansionFile = [](const std::string&) { return std::optional<std::filesystem::path>(); },
                    .loadClips = false,
                    .loadFont = false});
    // The lookup now finds nothing and the folder holds only the standard curtain, so the second
    // init has to turn high definition off again.
    settle();
    EXPECT_FALSE(Textures::hiRes());
    EXPECT_EQ(Textures::loadingAtlas()->getNames(), std::vector<std::string>{"curtain/door"});
}

TEST_F(TexturesTest, AStartAnswersOnceWithTheFontAndTheClipsOrNamesAMissingFile) {
    device(1280);
    std::vector<std::string> failures;
    int completions = 0;
    // Both listeners are added before the first init and stay for the second, so the signals have
    // to survive an init.
    Textures::initFailed().add(owner.get(), [&failures](const std::string& why) { failures.push_back(why); });
    Textures::initComplete().add(owner.get(), [&completions] { ++completions; });
    // Unlike in the other tests, the clips and the font are not switched off, so a start waits for
    // those parts as well.
    const Textures::Options options{.loader = &loader, .folder = folder()};
    Textures::init(options);
    settle();
    EXPECT_EQ(completions, 0);
    // Nothing has been written yet: the curtain, the font and the clips are all absent, but the
    // start reports a single failure, with the path in it.
    ASSERT_EQ(failures.size(), 1u) << "one answer, however many parts failed";
    EXPECT_NE(failures[0].find(folder().string()), std::string::npos) << failures[0];

    plain("loadingTextures", Encoding::Png, {"curtain/door"});
    // Describes one glyph, code 65 or "A", with an advance of 9, which is read back below through
    // the registered font.
    engine::writeText(folder() / "assets/fonts/lilita.fnt", R"(<font><info face="Lilita" size="40"/>
        <common lineHeight="48" base="38" scaleW="8" scaleH="8"/><pages><page id="0" file="lilita.png"/></pages>
        <chars><char id="65" x="0" y="0" width="8" height="8" xadvance="9"/></chars></font>)");
    engine::writeFile(folder() / "assets/fonts/lilita.png", engine::encodePng(test::picture(1)));
    auto hero = spriter::readAnimationSet(spriter::test::HERO, "hero.scml", 0.5, "hero");
    hero->name = "hero";
    spriter::SpriterClips::write(folder() / spriter::SpriterClips::CACHE_FILE, {{"hero", hero}}, {{"hero", hero}});
    // The clip asks for its piece as "body", while the atlas holds it as "hero/body", under the
    // name of the set.
    plain("gameTextures", Encoding::Png, {"hero/body", "hero/arm"});
    failures.clear();
    Textures::init(options);
    settle();
    EXPECT_TRUE(failures.empty()) << failures[0];
    ASSERT_EQ(completions, 1);
    ASSERT_NE(engine::FontRegistry::find(Textures::FONT_NAME), nullptr);
    EXPECT_EQ(Textures::bitmapFont()->glyph(U'A')->xAdvance, 9);

    ASSERT_EQ(load(Textures::GAME_TEXTURE_GROUP), 1);
    auto clip = Textures::getSpriterClip("hero");
    clip->play("walk");
    EXPECT_NE(clip->getTexture("body"), nullptr) << "pieces come from the game's atlas";
    EXPECT_THROW(Textures::getSpriterClip("nobody"), engine::Error);
}

TEST_F(TexturesTest, PicturesComeBackAfterALostContext) {
    start();
    plain("titleScreenTextures", Encoding::Png, {"title/logo"});
    compressed("storyTextures", {"story/page1"});
    plain("titleScreenTextures2", Encoding::JpegXr, {"title/sky"});
    ASSERT_EQ(load(Textures::TITLE_TEXTURE_GROUP), 1);
    // These pointers are kept across the loss: the same texture objects have to get new GL names,
    // so whatever displays them needs no change.
    auto logo = Textures::getTexture("title/logo");
    auto door = Textures::getTexture("curtain/door");
    ASSERT_NE(logo->gl().name(), 0u);

    int restored = 0;
    Textures::texturesRestored().add(owner.get(), [&restored] { ++restored; });
    // Makes the resources forget their GL names without a real loss, so name() reads 0 until
    // something uploads the pictures again.
    engine::GpuResource::forgetAll();
    ASSERT_EQ(logo->gl().name(), 0u);
    // The order matters: the context returns while the game is inactive, so the work has to wait
    // for the switch back to active and then happen once.
    Textures::isDeactivated(true);
    Textures::contextRestored();
    EXPECT_EQ(restored, 0) << "nothing is put back while the game is away";
    Textures::isDeactivated(false);
    EXPECT_EQ(restored, 1);
    EXPECT_NE(logo->gl().name(), 0u);
    // The curtain's atlas is not part of the loaded group, but it has to come back as well.
    EXPECT_NE(door->gl().name(), 0u);
    EXPECT_EQ(logo->gl().width(), test::TILE);
}

TEST_F(TexturesTest, SwatchesLastTheRunAndPanelCornersFollowTheWindow) {
    start(WindowSize::SMALL);
    plain("storeTextures", Encoding::Png, {"main", "metal-slice9"});
    ASSERT_EQ(load(Textures::SHOP_TEXTURE_GROUP), 1);
    EXPECT_EQ(Textures::clipAtlas(), Textures::storeAtlas()) << "shop clips draw from the shop's atlas";

    auto red = Textures::getColor(0xFF0000);
    EXPECT_EQ(red->width(), 32);
    Textures::disposeAll();
    // Compares pointers: the same swatch is returned after disposeAll, and a different colour gets
    // a swatch of its own.
    EXPECT_EQ(Textures::getColor(0xFF0000), red);
    EXPECT_NE(Textures::getColor(0x00FF00), red);

    // Standard art: corners at 1.2, times 0.65 in a window; the grid in art pixels halves with the art.
    auto panel = Textures::getScale9Panel();
    // The frame of 12 gives 12 * 1.2 * 0.65 = 9.36. The grid's x starts at 481 art pixels, halves
    // to 240.5 with the standard art and ends at 187.59.
    EXPECT_DOUBLE_EQ(panel->texture()->width(), 12 * 1.2 * 0.65);
    EXPECT_DOUBLE_EQ(panel->grid().x, 481 * 0.5 * 1.2 * 0.65);
    // A size that the settings do not know is the full screen, as the window itself takes it.
    windowSize = "huge";
    // The same call without a new init now gives 14.4, so the window size is asked for each time a
    // panel is made.
    EXPECT_DOUBLE_EQ(Textures::getScale9Panel()->texture()->width(), 12 * 1.2);
    auto metal = Textures::getScale9PanelMetal();
    // The metal panel keeps its frame of 12 unscaled; its grid still halves with the art, from 4
    // to 2.
    EXPECT_DOUBLE_EQ(metal->texture()->width(), 12);
    EXPECT_DOUBLE_EQ(metal->grid().width, 4 * 0.5);
}

}  // namespace
}  // namespace hearth
