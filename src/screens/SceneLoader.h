#pragma once
/// Changes between the game's three scenes, the title, the shop and the match, behind the loading curtain: the
/// doors close, every texture of the old scene goes, the new scene's group loads, the new screen is shown under
/// the curtain, and the doors open again. Only the curtain's own pictures stay for the whole run.
///
/// A change asked for while another is under way is ignored. A change whose textures fail to switch is logged and
/// shows its screen anyway, so the player is never left behind a shut curtain.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Stage.h"
#include "hearth/views/TextureGroupLoader.h"
#include "screens/LoadingView.h"

namespace screens {

class SceneLoader {
public:
    SceneLoader() = delete;

    static constexpr const char* TITLE_GROUP = "titleTextureGroup";
    static constexpr const char* STORE_GROUP = "storeTextureGroup";
    static constexpr const char* GAME_GROUP = "gameTextureGroup";
    static constexpr const char* GAME_AND_STORY_GROUP = "gameAndStoryTextureGroup";
    static constexpr const char* ENDLESS_GROUP = "endlessTextureGroup";

    /// What the loader shows and asks of the game, which lives above it.
    struct Scenes {
        /// Each shows its screen through the screen manager.
        std::function<void(const std::string& mode, bool showStory)> showMatch;
        std::function<void()> showShop;
        std::function<void()> showTitle;
        /// Sets the game's mode before its textures load.
        std::function<void(const std::string& mode)> setMode;
        std::function<std::string()> tip;
        std::function<std::string()> survivalTip;
        /// The online error log; the trace always gets the error too.
        std::function<void(const std::string& message)> reportError;
    };

    struct Options {
        engine::Stage* stage = nullptr;
        /// Where the curtain goes, on top; the stage's main root when null.
        engine::DisplayObjectContainer* root = nullptr;
        hearth::TextureGroupLoader* textures = nullptr;
        LoadingArt art;
        Scenes scenes;
    };

    /// Once, when the curtain's pictures are loaded: builds the curtain and tells the screen manager when a
    /// scene is loading.
    static void init(Options options);

    /// "normal", "survival" or "endless"; empty is "normal".
    static void loadGame(const std::string& mode = "", bool showStory = false);
    /// `doorClosedCallback` runs as soon as the doors are shut, before any texture goes: a match tears itself
    /// down there.
    static void loadStoreScreen(std::function<void()> doorClosedCallback = {});
    static void loadTitleScreen();

    /// From the start of a change until its screen is shown.
    static bool isLoading();
    static LoadingView& curtain();

private:
    /// Adds and closes the curtain; false when a change is already under way.
    static bool begin(std::optional<std::string> tip, std::function<void()> callback, std::function<void()> whenClosed);
    /// Switches to `group`; on a failure shows the screen at once.
    static void switchTextures(const std::string& group, std::function<void()> whenLoaded,
                               const std::function<void()>& show);
    static void finish(const std::function<void()>& show);
};

}  // namespace screens
