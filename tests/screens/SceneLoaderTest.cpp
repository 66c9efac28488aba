/*
 * Takes the scene loader through its changes of screen: the curtain shuts, old textures go, a
 * group loads, the new screen shows and the curtain opens. Fake textures and scene hooks write to
 * one shared `log`, so the order across them is checked as one list. A test asks for a change,
 * runs the clock for SHUT, then dispatches `textures.complete` to play the end of the load. A load
 * that fails to start needs no such dispatch.
 */
#include "screens/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "hearth/views/ViewManager.h"
#include "screens/CurtainFixture.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

constexpr engine::Ms SHUT = 1250ms;  // the doors have shut and `doorsClosed` has come

/// Texture groups that load when told to, or fail to start.
class FakeTextures final : public hearth::TextureGroupLoader {
public:
    void disposeAll() override { log->push_back("dispose"); }
    void loadBatch(const std::string& group) override {
        if (failing) {
            // Thrown before the log entry, so a failed load leaves no "load" line.
            throw std::runtime_error("no such folder");
        }
        log->push_back("load " + group);
    }
    // Nothing here dispatches the signal; the tests do, which lets them choose when a load ends.
    engine::Signal<>& loadComplete() override { return complete; }

    std::vector<std::string>* log = nullptr;
    engine::Signal<> complete;
    bool failing = false;
};

class SceneLoaderTest : public CurtainFixture {
protected:
    void SetUp() override {
        CurtainFixture::SetUp();
        // The fake writes through this pointer, which starts as null, so it is set before the
        // loader can call the fake.
        textures.log = &log;
        SceneLoader::Scenes scenes;
        scenes.showMatch = [this](const std::string& mode, bool story) {
            log.push_back("match " + mode + (story ? " story" : ""));
        };
        scenes.showShop = [this] { log.push_back("shop"); };
        scenes.showTitle = [this] { log.push_back("title"); };
        scenes.setMode = [this](const std::string& mode) { log.push_back("mode " + mode); };
        scenes.tip = [] { return std::string("Notes heal the fountain"); };
        // Differs from the ordinary tip, so a test can tell which of the two was asked for.
        scenes.survivalTip = [] { return std::string("Survive the night"); };
        scenes.reportError = [this](const std::string& message) { log.push_back(message); };
        // SceneLoader is used through static calls, so each test hands it its own stage, textures
        // and hooks here.
        SceneLoader::init({.stage = stage.get(), .textures = &textures, .art = art(), .scenes = scenes});
    }

    std::vector<std::string> log;
    FakeTextures textures;
};

TEST_F(SceneLoaderTest, AMatchLoadsTheGroupOfItsModeAndShowsAtOnce) {
    struct Case {
        std::string mode;
        bool story;
        std::vector<std::string> expected;
        std::string tip;
    };
    // An empty mode becomes "normal". Survival and endless share a texture group, but survival
    // alone has its own tip. A story asks for the group that holds both game and story.
    const Case cases[] = {
        {"", false, {"mode normal", "dispose", "load gameTextureGroup", "match normal"}, "Notes heal the fountain"},
        {"survival",
         false,
         {"mode survival", "dispose", "load endlessTextureGroup", "match survival"},
         "Survive the night"},
        {"endless",
         false,
         {"mode endless", "dispose", "load endlessTextureGroup", "match endless"},
         "Notes heal the fountain"},
        {"normal",
         true,
         {"mode normal", "dispose", "load gameAndStoryTextureGroup", "match normal story"},
         "Notes heal the fountain"},
    };
    std::vector<std::string> trace;
    // The sink refers to a local vector, so it is taken off again before the test ends.
    engine::setLogSink([&trace](std::string_view line) { trace.emplace_back(line); });
    for (const Case& c : cases) {
        log.clear();
        SceneLoader::loadGame(c.mode, c.story);
        EXPECT_TRUE(SceneLoader::isLoading());
        EXPECT_EQ(SceneLoader::curtain().parent(), &stage->mainRoot());
        EXPECT_EQ(SceneLoader::curtain().tipStrip().tipText(), c.tip);
        host.run(SHUT);
        // The match shows within this very call: no time passes before the log is compared.
        textures.complete.dispatch();
        EXPECT_EQ(log, c.expected) << c.mode;
        EXPECT_FALSE(SceneLoader::isLoading());
        // Long enough for the doors to open and the curtain to leave the stage, so the next case
        // starts from a clean state.
        host.run(2000ms);
        EXPECT_EQ(SceneLoader::curtain().parent(), nullptr);
    }
    engine::setLogSink(nullptr);
    // The trace tells each step of the change in the loader's own words.
    const auto logged = [&trace](const std::string& line) { return std::count(trace.begin(), trace.end(), line); };
    // One line for each of the four cases.
    EXPECT_EQ(logged("[SceneLoader] Loading Game Textures"), 4);
    EXPECT_EQ(logged("[SceneLoader] ViewManager.show(GameView, Game.mode, showStory);"), 4);
}

TEST_F(SceneLoaderTest, TheShopAppearsHalfASecondAfterItsTexturesAndItsCallbackRunsBeforeAnyGoes) {
    // The callback is the caller's chance to take down the old screen. It must run before
    // "dispose", or that screen would still be there when its textures go.
    SceneLoader::loadStoreScreen([this] { log.push_back("match torn down"); });
    host.run(SHUT);
    textures.complete.dispatch();
    // 450 ms is just short of the half second, and the 70 ms below bring it to 520 ms.
    host.run(450ms);
    EXPECT_EQ(log, (std::vector<std::string>{"match torn down", "dispose", "load storeTextureGroup"}));
    EXPECT_TRUE(SceneLoader::isLoading());
    host.run(70ms);
    EXPECT_EQ(log.back(), "shop");
    EXPECT_FALSE(SceneLoader::isLoading());
}

TEST_F(SceneLoaderTest, AChangeAskedForWhileOneIsLoadingIsIgnored) {
    SceneLoader::loadTitleScreen();
    host.run(SHUT);
    // Both requests come while the title's textures are still loading. Neither may add to the log,
    // run its callback or bring a tip onto the curtain.
    SceneLoader::loadGame("survival");
    SceneLoader::loadStoreScreen([this] { log.push_back("callback"); });
    textures.complete.dispatch();
    host.run(600ms);
    EXPECT_EQ(log, (std::vector<std::string>{"dispose", "load titleTextureGroup", "title"}));
    EXPECT_EQ(SceneLoader::curtain().tipStrip().visible(), false);
}

TEST_F(SceneLoaderTest, AFailedGroupStillShowsItsScreenAndForgetsItsLoad) {
    textures.failing = true;
    // The same wording is reported whichever screen was asked for.
    const std::string failed = "[SceneLoader] LOADING GAME FAILED: no such folder";
    struct Case {
        std::function<void()> change;
        std::string screen;
    };
    const Case cases[] = {
        {[] { SceneLoader::loadTitleScreen(); }, "title"},
        {[] { SceneLoader::loadStoreScreen(); }, "shop"},
        {[] { SceneLoader::loadGame("normal"); }, "match normal"},
    };
    for (const Case& c : cases) {
        log.clear();
        c.change();
        // No completion is dispatched: the failure alone brings the screen. The shop, too, is
        // there by the end of this span.
        host.run(SHUT);
        EXPECT_FALSE(SceneLoader::isLoading()) << c.screen;
        EXPECT_EQ(log.back(), c.screen);
        EXPECT_NE(std::find(log.begin(), log.end(), failed), log.end()) << c.screen;
        // A late completion of the failed load shows nothing a second time.
        const std::size_t seen = log.size();
        textures.complete.dispatch();
        host.run(2000ms);
        EXPECT_EQ(log.size(), seen) << c.screen;
        EXPECT_EQ(SceneLoader::curtain().parent(), nullptr);
    }
}

TEST_F(SceneLoaderTest, TheScreenManagerWaitsWhileASceneLoads) {
    hearth::ViewManager::init({.stage = stage.get()});
    host.time().advance(1000ms);
    struct Screen final : hearth::SizableGpuView {
        int* backs;
        explicit Screen(int* count) : backs(count) {}
        // Counts the call, then reports it as handled; the comma operator gives the value on its
        // right.
        bool goBack() override { return ++*backs, true; }
    };
    int backs = 0;
    hearth::ViewManager::show<Screen>(&backs);
    SceneLoader::loadTitleScreen();
    // Asked for during the load, so it must not reach the screen.
    hearth::ViewManager::goBack();
    host.run(SHUT);
    textures.complete.dispatch();
    // The wait outlasts the load itself: 400 ms after the textures a step back is still ignored,
    // and at 600 ms it goes through.
    host.run(400ms);
    hearth::ViewManager::goBack();
    EXPECT_EQ(backs, 0);
    host.run(200ms);
    hearth::ViewManager::goBack();
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace screens
