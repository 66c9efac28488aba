#pragma once
/// Where every view of the game gets its pictures. It decides once whether the high-definition art is used,
/// registers the game's bitmap font, keeps the loading curtain's small atlas for the whole run, and loads one
/// group of atlases per scene (the title, the shop, the match, the match with the story slides, the escape run
/// without a town). Views ask it for textures, images, frame sequences, clips, colour swatches and panels by name.
/// After a lost GPU context it puts the pictures back and says so.
///
/// Every load answers: `initComplete` or `initFailed` follows `init` once, and `loadComplete` follows each
/// `loadBatch` once, also when files are missing or damaged; their errors name the files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Texture.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/io/Loader.h"
#include "hearth/textures/TextureAtlas.h"
#include "hearth/views/TextureGroupLoader.h"
#include "spriter/SpriterClip.h"
#include "spriter/SpriterClips.h"

namespace hearth {

class TextureManager;

class Textures {
public:
    Textures() = delete;

    static constexpr const char* TITLE_TEXTURE_GROUP = "titleTextureGroup";
    static constexpr const char* SHOP_TEXTURE_GROUP = "storeTextureGroup";
    static constexpr const char* GAME_WITHOUT_TOWN_TEXTURE_GROUP = "endlessTextureGroup";
    static constexpr const char* GAME_TEXTURE_GROUP = "gameTextureGroup";
    static constexpr const char* GAME_AND_STORY_TEXTURE_GROUP = "gameAndStoryTextureGroup";

    static constexpr const char* SHADOW = "riffwarden/shadow";
    static constexpr const char* FONT_NAME = "lilita";
    static constexpr const char* LOADING_ATLAS = "loadingTextures";

    struct Options {
        /// Decodes the files; its owner calls `update` every turn. Required.
        engine::Loader* loader = nullptr;
        /// The application folder; empty takes the one the host set.
        std::filesystem::path folder;
        /// The saved desktop window size, which the panels' corners follow; unset reads as full screen.
        std::function<std::string()> windowSize;
        /// Where the build takes its high-definition atlases from an expansion file: the file of that name in the
        /// main expansion file, or none. Unset in every other build.
        std::function<std::optional<std::filesystem::path>(const std::string& name)> expansionFile;
        /// The clip cache and the font; tests of the atlases alone leave them out.
        bool loadClips = true;
        bool loadFont = true;
    };

    static void init(Options options);
    /// Forgets everything, the swatches and the font included; the next `init` starts afresh.
    static void destroy();

    static bool hiRes();
    /// 1 with the high-definition art, else 0.5; 1 before `init`. Sizes in high-definition pixels are multiplied
    /// by it.
    static double textureScale();
    /// "-hd" or "".
    static const std::string& suffix();
    /// "ios", "android" or "win": where the compressed atlases are.
    static const std::string& platformFolder();
    static bool checkHiResEnabled();

    /// The image and the description of an atlas, in that order, relative to the application folder; a file taken
    /// from an expansion file is given by its full path.
    static std::vector<std::string> atlasFiles(const std::string& name, bool compressed);

    static std::shared_ptr<const engine::BitmapFont> bitmapFont();
    static spriter::SpriterClips& clips();

    static std::shared_ptr<TextureAtlas> loadingAtlas();
    static std::shared_ptr<TextureAtlas> gameAtlas();
    /// The town's atlas, or the ground's in the group without a town.
    static std::shared_ptr<TextureAtlas> townAtlas();
    static std::shared_ptr<TextureAtlas> storeAtlas();
    static std::shared_ptr<TextureAtlas> storeAtlas2();
    static std::shared_ptr<TextureAtlas> storyAtlas();
    /// Where clips take their pieces: the shop's atlas in the shop, the game's otherwise.
    static std::shared_ptr<TextureAtlas> clipAtlas();
    static const std::string& currentGroup();
    /// The files of the last group that could not be read, each naming its file.
    static const std::vector<std::string>& loadErrors();

    static engine::Signal<>& loadComplete();
    static engine::Signal<>& initComplete();
    /// Instead of `initComplete`, naming the file that the game cannot start without.
    static engine::Signal<const std::string&>& initFailed();
    static engine::Signal<>& texturesRestored();

    static void isDeactivated(bool value);
    /// Replaces the scene group with the group of that id; `loadComplete` follows, never from inside this call.
    static void loadBatch(const std::string& type);
    /// Releases the scene group's pictures; the loading atlas and the swatches stay.
    static void disposeAll();
    /// The application calls this once the GPU context has been rebuilt after a loss.
    static void contextRestored();
    /// What the scene loader calls.
    static TextureGroupLoader& groupLoader();

    /// The loading atlas first, then the scene group. Throws "[Textures] Unable to find texture: " and the name.
    static std::shared_ptr<engine::Texture> getTexture(const std::string& name);
    /// The scene group's regions whose names begin with `prefix`, in name order; empty when none does.
    static std::vector<std::shared_ptr<engine::Texture>> getTextures(const std::string& prefix);
    static std::shared_ptr<engine::Image> getImage(const std::string& name);
    /// A new clip of that name on the current clip atlas.
    static std::shared_ptr<spriter::SpriterClip> getSpriterClip(const std::string& name);
    /// A 32 x 32 opaque swatch of the colour (0xRRGGBB), made once and kept for the whole run.
    static std::shared_ptr<engine::Texture> getColor(std::uint32_t color);
    static std::shared_ptr<engine::NineSliceImage> getScale9Panel();
    static std::shared_ptr<engine::NineSliceImage> getScale9PanelMetal();

private:
    static void initPartAnswered(const std::string& error);
    static void loadFont();
    static void groupLoaded();
};

}  // namespace hearth
