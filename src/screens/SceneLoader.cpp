/*
 * Runs a scene change as a chain of callbacks over one shared State. begin shuts the curtain and
 * raises the loading flag, `doorsClosed` leads to switchTextures, and the completed batch leads to
 * finish, which shows the screen, starts the doors opening and drops the flag. The shop and the
 * title wait a little before finish. A load that throws goes straight to finish, so the curtain
 * opens then too. init must come before any load.
 */
#include "screens/SceneLoader.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "hearth/views/ViewManager.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

constexpr engine::Ms FRONT_END_SETTLE = 500ms;  // the title and the shop appear this long after their textures
constexpr const char* NORMAL = "normal";
constexpr const char* SURVIVAL = "survival";

// The stage, root and texture loader are borrowed and must outlive the scene changes. A null
// curtain means that init has not run.
struct State {
    engine::Stage* stage = nullptr;
    engine::DisplayObjectContainer* root = nullptr;
    hearth::TextureGroupLoader* textures = nullptr;
    SceneLoader::Scenes scenes;
    std::shared_ptr<LoadingView> curtain;
    // Owns the loader's subscriptions and its wait, so that a new init ends the old ones.
    std::shared_ptr<engine::Object> owner;
    bool loading = false;
};

State& state() {
    static State instance;
    return instance;
}

// Only the normal mode looks at showStory: "normal" with a story gives the story group, while
// "survival" gives the endless group either way, as does any other mode. The statics keep the
// returned references valid.
const std::string& matchGroup(const std::string& mode, bool showStory) {
    static const std::string game = SceneLoader::GAME_GROUP;
    static const std::string story = SceneLoader::GAME_AND_STORY_GROUP;
    static const std::string endless = SceneLoader::ENDLESS_GROUP;
    if (mode == NORMAL) {
        return showStory ? story : game;
    }
    return endless;
}

// Calling an empty std::function throws, so a scene hook that was not set is skipped.
void call(const std::function<void()>& function) {
    if (function) {
        function();
    }
}

}  // namespace

void SceneLoader::init(Options options) {
    if (options.stage == nullptr || options.textures == nullptr) {
        throw engine::Error("[SceneLoader] init needs the stage and the texture groups");
    }
    State& s = state();
    s.stage = options.stage;
    s.root = options.root != nullptr ? options.root : &options.stage->mainRoot();
    s.textures = options.textures;
    s.scenes = std::move(options.scenes);
    s.owner = engine::make<engine::Object>();
    s.loading = false;
    s.curtain = engine::make<LoadingView>(std::move(options.art));
    hearth::ViewManager::setLoadingCheck(&SceneLoader::isLoading);
}

bool SceneLoader::isLoading() {
    return state().loading;
}

LoadingView& SceneLoader::curtain() {
    if (!state().curtain) {
        throw engine::Error("[SceneLoader] I have not been initialized!");
    }
    return *state().curtain;
}

bool SceneLoader::begin(std::optional<std::string> tip, std::function<void()> callback,
                        std::function<void()> whenClosed) {
    State& s = state();
    if (!s.curtain) {
        throw engine::Error("[SceneLoader] I have not been initialized!");
    }
    if (s.loading) {
        engine::log("[SceneLoader] A scene is loading already; the change is ignored");
        return false;
    }
    s.root->addChild(s.curtain);
    // The size comes before closeDoors, which takes the doors' starting positions from it.
    s.curtain->setSize(static_cast<int>(engine::toInt(s.stage->stageWidth())),
                       static_cast<int>(engine::toInt(s.stage->stageHeight())));
    s.curtain->closeDoors(std::move(tip), std::move(callback));
    s.loading = true;
    // Subscribing after closeDoors misses nothing, as the signal comes from a timer that starts
    // only when the doors have latched.
    s.curtain->doorsClosed.addOnce(s.owner.get(), std::move(whenClosed));
    return true;
}

void SceneLoader::switchTextures(const std::string& group, std::function<void()> whenLoaded,
                                 const std::function<void()>& show) {
    State& s = state();
    try {
        // The old textures go before the new ones load, which is why this runs behind shut doors.
        s.textures->disposeAll();
        // Subscribed before the batch starts, so that a completion during the call would still be
        // heard.
        s.textures->loadComplete().addOnce(s.owner.get(), std::move(whenLoaded));
        s.textures->loadBatch(group);
    } catch (const std::exception& error) {
        // A load that never completes must not show its screen a second time later.
        s.textures->loadComplete().removeOwner(s.owner.get());
        const std::string message = std::string("[SceneLoader] LOADING GAME FAILED: ") + error.what();
        engine::log(message);
        if (s.scenes.reportError) {
            s.scenes.reportError(message);
        }
        finish(show);
    }
}

// The flag stays up while the screen is built, which holds back and next. It drops as soon as the
// opening is requested, so a new change may begin while the doors still swing, and its close
// cancels that swing.
void SceneLoader::finish(const std::function<void()>& show) {
    State& s = state();
    call(show);
    s.curtain->openDoors();
    s.loading = false;
}

void SceneLoader::loadGame(const std::string& requested, bool showStory) {
    State& s = state();
    const std::string mode = requested.empty() ? NORMAL : requested;
    // Checked here as well as in begin, because the mode would otherwise change under the scene
    // already loading.
    if (s.loading) {
        engine::log("[SceneLoader] A scene is loading already; the change is ignored");
        return;
    }
    const auto& tipOf = mode == SURVIVAL ? s.scenes.survivalTip : s.scenes.tip;
    // Without a tip function the strip is hidden; a function that returns an empty text still
    // shows it.
    std::optional<std::string> tip = tipOf ? std::optional(tipOf()) : std::nullopt;
    if (s.scenes.setMode) {
        s.scenes.setMode(mode);
    }
    // Captured by value, since it runs long after loadGame has returned.
    auto show = [mode, showStory] {
        engine::log("[SceneLoader] ViewManager.show(GameView, Game.mode, showStory);");
        if (state().scenes.showMatch) {
            state().scenes.showMatch(mode, showStory);
        }
    };
    begin(std::move(tip), {}, [mode, showStory, show] {
        engine::log("[SceneLoader] Loading Game Textures");
        switchTextures(
            matchGroup(mode, showStory), [show] { finish(show); }, show);
    });
}

// The callback runs once the doors have shut, about 100 ms before the old textures are disposed
// of. It is dropped unrun if a scene is loading already.
void SceneLoader::loadStoreScreen(std::function<void()> doorClosedCallback) {
    auto show = [] { call(state().scenes.showShop); };
    begin(std::nullopt, std::move(doorClosedCallback), [show] {
        // The wait applies only to a completed batch; after a failed load `show` runs at once.
        switchTextures(
            STORE_GROUP, [show] { engine::after(state().owner.get(), FRONT_END_SETTLE, [show] { finish(show); }); },
            show);
    });
}

void SceneLoader::loadTitleScreen() {
    auto show = [] { call(state().scenes.showTitle); };
    // Loading starts about 1200 ms after the call, when the curtain has closed, and the title is
    // shown 500 ms after its batch completes.
    begin(std::nullopt, {}, [show] {
        switchTextures(
            TITLE_GROUP, [show] { engine::after(state().owner.get(), FRONT_END_SETTLE, [show] { finish(show); }); },
            show);
    });
}

}  // namespace screens
