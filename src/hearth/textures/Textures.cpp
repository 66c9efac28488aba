/*
 * Keeps the textures, font and animation clips behind static calls, over one replaceable `State`
 * and one `Lasting` that outlives it. `init` settles resolution, suffix and platform first,
 * because the paths depend on them, then starts the font, the clips and the loading atlas side by
 * side, and `initPartAnswered` counts their answers. Later `loadBatch` swaps the scene manager's
 * atlases for those of a group, and `groupLoaded` picks out the named ones and sends
 * `loadComplete`. Callbacks fetch `state()` afresh, since `destroy` replaces it.
 */
#include "hearth/textures/Textures.h"

#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/display/text/FontRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Paths.h"
#include "engine/render/GlTexture.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/WindowSize.h"
#include "hearth/textures/AtlasFiles.h"
#include "hearth/textures/TextureManager.h"

namespace hearth {

namespace {
constexpr const char* HI_RES_SUFFIX = "-hd";
constexpr const char* EXPORTS = "assets/texturePacker/exports-jpgxr";
constexpr const char* COMPRESSED = "assets/texturePacker/atf/";
constexpr const char* COMPRESSED_AS_PLAIN = "assets/texturePacker/exports-atf";
constexpr const char* COMPRESSED_EXTENSION = ".atf";
constexpr const char* HI_RES_PROBE = "gameTextures-hd.png";  // in the "-hd" exports: the art is installed
constexpr const char* FONT_FOLDER = "assets/fonts/";
constexpr int PROBE_WIDTH = 4096;  // pixels: the widest atlas of the high-definition art
constexpr int PROBE_HEIGHT = 16;
constexpr int SWATCH_SIZE = 32;  // pixels
constexpr double HI_RES_SCALE = 1;
constexpr double STANDARD_SCALE = 0.5;

// The panels' stretching middles, in high-definition art pixels, and the drawn size of their corners.
constexpr const char* PANEL_TEXTURE = "main";
constexpr engine::Rect PANEL_GRID{481, 544, 170, 48};
constexpr double PANEL_SCALE_HI_RES = 0.6;
constexpr double PANEL_SCALE_STANDARD = 1.2;
constexpr double PANEL_SCALE_WINDOWED = 0.65;  // smaller corners in a desktop window
constexpr const char* METAL_PANEL_TEXTURE = "metal-slice9";
constexpr engine::Rect METAL_PANEL_GRID{394, 333, 4, 4};
constexpr double METAL_PANEL_SCALE_HI_RES = 0.5;
constexpr double METAL_PANEL_SCALE_STANDARD = 1;

// The name carries no suffix; `atlasFiles` adds it, and `compressed` decides where the picture is
// taken from.
struct Atlas {
    const char* name;
    bool compressed;
};

/// The atlases of each scene group, in the order they are queued.
const std::map<std::string, std::vector<Atlas>>& groups() {
    static const std::vector<Atlas> game = {{"gameTextures", false}, {"gameTextures2", false},
                                            {"townTextures", true},  {"townTextures2", true},
                                            {"townTextures3", true}, {"townTextures4", false}};
    // The story atlas is queued last, so when a region name occurs twice, the game and town
    // atlases answer before it.
    static const std::vector<Atlas> gameAndStory = [] {
        std::vector<Atlas> atlases = game;
        atlases.push_back({"storyTextures", true});
        return atlases;
    }();
    static const std::map<std::string, std::vector<Atlas>> table = {
        {Textures::TITLE_TEXTURE_GROUP, {{"titleScreenTextures", false}, {"titleScreenTextures2", false}}},
        {Textures::SHOP_TEXTURE_GROUP, {{"storeTextures", false}, {"storeTextures2", false}}},
        {Textures::GAME_WITHOUT_TOWN_TEXTURE_GROUP,
         {{"gameTextures", false}, {"gameTextures2", false}, {"groundTextures", false}}},
        {Textures::GAME_TEXTURE_GROUP, game},
        {Textures::GAME_AND_STORY_TEXTURE_GROUP, gameAndStory},
    };
    return table;
}

// Lets code that works with the `TextureGroupLoader` interface reach the static calls. It has no
// state of its own.
class GroupLoader final : public TextureGroupLoader {
public:
    void disposeAll() override { Textures::disposeAll(); }
    void loadBatch(const std::string& group) override { Textures::loadBatch(group); }
    engine::Signal<>& loadComplete() override { return Textures::loadComplete(); }
};

// Everything that `destroy` throws away. A reference to it, or to one of its members, must not be
// kept across `destroy` or `init`.
struct State {
    Textures::Options options;
    // The signal handlers added in this code are registered under this object, which goes away
    // with its `State`.
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    bool initialised = false;
    bool hiRes = false;
    double textureScale = 1;
    std::string suffix;
    std::string platform = "ios";
    std::shared_ptr<TextureManager> permanent;
    std::shared_ptr<TextureManager> scene;
    std::shared_ptr<spriter::SpriterClips> clips = std::make_shared<spriter::SpriterClips>();
    std::shared_ptr<const engine::BitmapFont> font;
    // Shortcuts into the two managers' atlases. `clip` is no atlas of its own but the same one as
    // `store` or `game`.
    std::shared_ptr<TextureAtlas> loading, game, town, store, store2, story, clip;
    std::string group;
    // Keyed by the full 32-bit value, though only the lower 24 bits reach the pixels.
    std::map<std::uint32_t, std::shared_ptr<engine::Texture>> colours;
    int initParts = 0;  // still to answer
    std::optional<std::string> initError;
};

/// What callers hold on to across a `destroy`.
struct Lasting {
    GroupLoader groupLoader;
    engine::Signal<> loadComplete, initComplete, texturesRestored;
    engine::Signal<const std::string&> initFailed;
};

// Built on first use, so the getters also work before `init` and do not depend on the order in
// which statics are initialised.
std::unique_ptr<State>& current() {
    static std::unique_ptr<State> instance = std::make_unique<State>();
    return instance;
}

State& state() {
    return *current();
}

Lasting& lasting() {
    static Lasting instance;
    return instance;
}

std::int64_t sinceLaunch() {
    return engine::toInt(engine::clock().now().count());
}

// Reads the options, so `init` must have stored them before any path is built.
std::filesystem::path folder() {
    const State& s = state();
    return s.options.folder.empty() ? engine::Paths::get().application : s.options.folder;
}

/// The texture drawn with its corners at `scale` of their size: the same pixels in larger or smaller points.
std::shared_ptr<engine::Texture> scaledTexture(const std::shared_ptr<engine::Texture>& texture, double scale) {
    // Dividing the texture's scale changes its size in points and not its pixels: 200 pixels at
    // scale 1, drawn at 0.5, get a root of scale 2 and measure 100 points.
    auto root = engine::Texture::fromGl(texture->glTexture(), texture->scale() / scale);
    const engine::Rect& uv = texture->uvRect();
    // The uv rectangle holds fractions of the whole picture, so multiplying by the new root's size
    // gives the region in the new points.
    const engine::Rect area{uv.x * root->width(), uv.y * root->height(), uv.width * root->width(),
                            uv.height * root->height()};
    std::optional<engine::Rect> frame = texture->frame();
    if (frame) {
        // The frame is in the old points and has to be scaled by hand to keep fitting the region.
        frame = engine::Rect{frame->x * scale, frame->y * scale, frame->width * scale, frame->height * scale};
    }
    return engine::Texture::region(root, area, frame);
}

std::shared_ptr<engine::NineSliceImage> panel(const char* name, const engine::Rect& grid, double panelScale) {
    // The grid is given in high-definition pixels, so it takes both factors. With 1 * 0.6, the
    // main grid's x of 481 becomes 288.6 and its width of 170 becomes 102.
    const double scale = Textures::textureScale() * panelScale;
    const engine::Rect scaled{grid.x * scale, grid.y * scale, grid.width * scale, grid.height * scale};
    return engine::make<engine::NineSliceImage>(scaledTexture(Textures::getTexture(name), panelScale), scaled);
}
}  // namespace

void Textures::init(Options options) {
    // Checked before `destroy`, so a call without a loader leaves the present state as it was. The
    // managers keep a reference to the loader, which therefore has to outlive them.
    if (options.loader == nullptr) {
        throw engine::Error("[Textures] init needs a loader");
    }
    destroy();
    // Taken only after `destroy`, which replaces the object this refers to.
    State& s = state();
    s.options = std::move(options);
    s.initialised = true;
    engine::log("[Textures] Init @ {}", sinceLaunch());
    // Comes before the scale and the suffix, which follow from its result, and after the options
    // are stored, which it reads.
    checkHiResEnabled();
    s.textureScale = s.hiRes ? HI_RES_SCALE : STANDARD_SCALE;
    s.suffix = s.hiRes ? HI_RES_SUFFIX : "";
    s.platform = "ios";
    if (DeviceUtils::onAndroid() || DeviceUtils::onAmazon()) {
        s.platform = "android";
    }
    // Tested last, so it overrides the Android choice when both hold. The value becomes a folder
    // name in the compressed pictures' paths.
    if (DeviceUtils::onDesktop() || DeviceUtils::isWindows()) {
        s.platform = "win";
    }

    // Three parts answer before the curtain can show: the font, the clips and the loading atlas.
    s.initParts = 1 + (s.options.loadFont ? 1 : 0) + (s.options.loadClips ? 1 : 0);
    // The count is complete before the first part starts; otherwise a part that answered early
    // could bring it to 0 and end the init too soon.
    if (s.options.loadFont) {
        loadFont();
    }
    if (s.options.loadClips) {
        // Both handlers are in place before `load` is called, so an answer cannot slip past them.
        s.clips->loaded.addOnce(s.owner.get(), [] {
            engine::log("[Textures] SpriterClip Inits @ {}", sinceLaunch());
            initPartAnswered("");
        });
        s.clips->failed.addOnce(s.owner.get(), [](const std::string& error) { initPartAnswered(error); });
        s.clips->load(*s.options.loader, (folder() / spriter::SpriterClips::CACHE_FILE).string(), s.textureScale);
    }

    engine::log("[Textures] Loading Textures @ {}", sinceLaunch());
    s.permanent = engine::make<TextureManager>(*s.options.loader);
    for (const std::string& file : atlasFiles(LOADING_ATLAS, false)) {
        s.permanent->enqueue(folder() / file);
    }
    s.permanent->loadQueue([](double ratio) {
        // Ratios below 1 only report files coming in; the atlas can be looked up at 1.
        if (ratio < 1) {
            return;
        }
        State& s = state();
        // Atlases are known by file name without extension, so the suffix belongs to the key. A
        // null atlas means failure, explained by the manager's first error if it has one.
        s.loading = s.permanent->getAtlas(LOADING_ATLAS + s.suffix);
        initPartAnswered(s.loading                       ? ""
                         : s.permanent->errors().empty() ? "no loading atlas"
                                                         : s.permanent->errors().front());
    });
    // `loadQueue` never answers from inside its call, so the loading atlas is still owed here and
    // `initComplete` cannot go out before the scene manager exists for `loadBatch`.
    s.scene = engine::make<TextureManager>(*s.options.loader);
    s.scene->texturesRestored.add(s.owner.get(), [] { lasting().texturesRestored.dispatch(); });
}

// Each part calls this once, with an empty string for success. With font and clips both on, the
// count runs 3, 2, 1, 0, and the last answer sends one of the two signals.
void Textures::initPartAnswered(const std::string& error) {
    State& s = state();
    // Only the first error is kept and reported; a failure does not cut the wait for the other
    // parts short.
    if (!error.empty() && !s.initError) {
        s.initError = error;
        engine::log("[Textures] Init failed: {}", error);
    }
    if (--s.initParts > 0) {
        return;
    }
    if (s.initError) {
        lasting().initFailed.dispatch(*s.initError);
    } else {
        lasting().initComplete.dispatch();
    }
}

// Works in two steps, because the names of the page pictures are known only once the description
// has been parsed. Each way out, good or bad, answers the init count once.
void Textures::loadFont() {
    State& s = state();
    const std::string file = (folder() / FONT_FOLDER / (FONT_NAME + s.suffix + ".fnt")).string();
    auto description = s.options.loader->load({file}, [](const std::string& path) -> std::any {
        return std::make_shared<const engine::BitmapFont>(engine::BitmapFont::parse(engine::readText(path), path));
    });
    description->loaded.add(s.owner.get(), [file](const engine::LoadResult& result) {
        State& s = state();
        if (!result.ok()) {
            initPartAnswered(result.message());
            return;
        }
        // The type named here has to match what the decoder put into the `std::any`, const
        // included.
        auto font = result.as<std::shared_ptr<const engine::BitmapFont>>();
        std::vector<std::string> pages;
        for (const std::string& page : font->pages()) {
            // Page names are relative to the folder of the description, not to the application
            // folder.
            pages.push_back((std::filesystem::path(file).parent_path() / page).string());
        }
        auto pictures = s.options.loader->load(pages, [](const std::string& path) -> std::any {
            return std::make_shared<const engine::Bitmap>(engine::readImageFile(path));
        });
        // The group is captured as a raw pointer, since a shared one would make it own itself
        // through its own handler. The font is captured shared, to live until the pages are in.
        pictures->completed.addOnce(s.owner.get(), [font, group = pictures.get()] {
            std::vector<std::shared_ptr<engine::Texture>> textures;
            for (const engine::LoadResult& page : group->results()) {
                // One missing page fails the whole font: it answers with that page's error and
                // registers nothing.
                if (!page.ok()) {
                    initPartAnswered(page.message());
                    return;
                }
                textures.push_back(
                    engine::Texture::fromBitmap(*page.as<std::shared_ptr<const engine::Bitmap>>(), 1, true));
            }
            try {
                engine::FontRegistry::add(FONT_NAME, font, std::move(textures));
            } catch (const std::exception& error) {
                initPartAnswered(error.what());
                return;
            }
            // Set only after the registry took the font, so `destroy` removes just what was really
            // added.
            state().font = font;
            engine::log("[Textures] Font Created @ {}", sinceLaunch());
            initPartAnswered("");
        });
    });
}

// Drops the loads under way and unregisters the font, then starts over with a blank `State`.
// Signals and the group loader live in `Lasting`, so callers stay connected.
void Textures::destroy() {
    State& s = state();
    if (s.permanent) {
        s.permanent->purge();
    }
    if (s.scene) {
        s.scene->purge();
    }
    if (s.font) {
        engine::FontRegistry::remove(FONT_NAME);
    }
    // The new `State` is in place before the old one is destroyed, so code that runs during the
    // destruction and calls `state()` finds a valid object.
    current() = std::make_unique<State>();
}

// A retina screen is needed in every case. The desktop must also manage a 4096 pixel wide texture;
// elsewhere the high-definition art must be installed or sit in the expansion file.
bool Textures::checkHiResEnabled() {
    State& s = state();
    s.hiRes = DeviceUtils::isRetina();
    if (DeviceUtils::onDesktop()) {
        if (s.hiRes) {
            try {
                auto probe = engine::GlTexture::fromBitmap(engine::Bitmap(PROBE_WIDTH, PROBE_HEIGHT),
                                                           {.mipmaps = false, .keepForRestore = false});
                // A texture that comes back with another width counts as unsupported, just as a
                // thrown error does.
                s.hiRes = probe->width() == PROBE_WIDTH;
                probe->dispose();
            } catch (const std::exception&) {
                s.hiRes = false;
            }
        }
    } else if (s.hiRes && !engine::fileExists(folder() / (std::string(EXPORTS) + HI_RES_SUFFIX) / HI_RES_PROBE)) {
        // An Android build may carry the high-definition art in its expansion file instead.
        s.hiRes = s.options.expansionFile && s.options.expansionFile(HI_RES_PROBE).has_value();
    }
    engine::log("[Textures] 4K Texture Support: {}", s.hiRes ? "ON" : "OFF");
    return s.hiRes;
}

bool Textures::hiRes() {
    return state().hiRes;
}

double Textures::textureScale() {
    return state().textureScale;
}

const std::string& Textures::suffix() {
    return state().suffix;
}

const std::string& Textures::platformFolder() {
    return state().platform;
}

// Returns the picture first, then the description. In high definition, "gameTextures" gives
// "assets/texturePacker/exports-jpgxr-hd/gameTextures-hd.png"; compressed, "townTextures" on
// Android gives "assets/texturePacker/atf/android/townTextures-hd.atf", while its description
// still comes from the exports folder.
std::vector<std::string> Textures::atlasFiles(const std::string& name, bool compressed) {
    const State& s = state();
    const std::string file = name + s.suffix;
    const std::string exports = EXPORTS + s.suffix + "/";
    std::string image = exports + file + ".png";
    std::string description = exports + file + DESCRIPTION_EXTENSION;
    if (compressed) {
        // On BB10 the same atlases are read as PNG files from a folder of their own, which takes
        // no suffix; only the file name does.
        image = DeviceUtils::onBB10() ? std::string(COMPRESSED_AS_PLAIN) + "/" + file + ".png"
                                      : COMPRESSED + s.platform + "/" + file + COMPRESSED_EXTENSION;
    } else if (s.hiRes && s.options.expansionFile) {
        // Both files come from the expansion file; one that it lacks is looked for where it would be installed,
        // so that the failure names a file.
        const auto fromExpansion = [&s](std::string& path, const std::string& name) {
            // The parameter `name` is the bare file name and hides the outer one. Without a match,
            // `path` keeps its installed location.
            if (const auto found = s.options.expansionFile(name)) {
                path = found->string();
            }
        };
        fromExpansion(image, file + ".png");
        fromExpansion(description, file + DESCRIPTION_EXTENSION);
    }
    return {image, description};
}

std::shared_ptr<const engine::BitmapFont> Textures::bitmapFont() {
    return state().font;
}

spriter::SpriterClips& Textures::clips() {
    return *state().clips;
}

std::shared_ptr<TextureAtlas> Textures::loadingAtlas() {
    return state().loading;
}
std::shared_ptr<TextureAtlas> Textures::gameAtlas() {
    return state().game;
}
std::shared_ptr<TextureAtlas> Textures::townAtlas() {
    return state().town;
}
std::shared_ptr<TextureAtlas> Textures::storeAtlas() {
    return state().store;
}
std::shared_ptr<TextureAtlas> Textures::storeAtlas2() {
    return state().store2;
}
std::shared_ptr<TextureAtlas> Textures::storyAtlas() {
    return state().story;
}
std::shared_ptr<TextureAtlas> Textures::clipAtlas() {
    return state().clip;
}

const std::string& Textures::currentGroup() {
    return state().group;
}

const std::vector<std::string>& Textures::loadErrors() {
    // Returned by reference, so the empty list for the time before `init` has to be a static one.
    static const std::vector<std::string> none;
    return state().scene ? state().scene->errors() : none;
}

engine::Signal<>& Textures::loadComplete() {
    return lasting().loadComplete;
}
engine::Signal<>& Textures::initComplete() {
    return lasting().initComplete;
}
engine::Signal<const std::string&>& Textures::initFailed() {
    return lasting().initFailed;
}
engine::Signal<>& Textures::texturesRestored() {
    return lasting().texturesRestored;
}

TextureGroupLoader& Textures::groupLoader() {
    return lasting().groupLoader;
}

// Sets the flag on both managers, which then hold back a restore until it is cleared. Either may
// be null before `init`.
void Textures::isDeactivated(bool value) {
    State& s = state();
    for (TextureManager* manager : {s.permanent.get(), s.scene.get()}) {
        if (manager != nullptr) {
            manager->setDeactivated(value);
        }
    }
}

// Gives up the previous group before loading the next, so two groups never share the scene
// manager. A group name that is not in the table queues nothing and still ends in `loadComplete`.
void Textures::loadBatch(const std::string& type) {
    State& s = state();
    if (!s.scene) {
        throw engine::Error("[Textures] loadBatch before init");
    }
    s.group = type;
    s.scene->purge();
    // Cleared right away, so until the group is in the getters return null and not atlases whose
    // pictures were just released.
    s.game = s.town = s.store = s.store2 = s.story = s.clip = nullptr;
    auto group = groups().find(type);
    if (group != groups().end()) {
        for (const Atlas& atlas : group->second) {
            for (const std::string& file : atlasFiles(atlas.name, atlas.compressed)) {
                // If `file` is an absolute path, as the expansion file may supply, the `/`
                // operator drops `folder()` and uses the file's own path.
                s.scene->enqueue(folder() / file);
            }
        }
    }
    s.scene->loadQueue([](double ratio) {
        if (ratio >= 1) {
            groupLoaded();
        }
    });
}

// Looks up every known atlas whatever the group; those that were not queued or failed to load come
// back null. Errors are logged only, and `loadComplete` follows even then.
void Textures::groupLoaded() {
    State& s = state();
    const auto atlas = [&s](const char* name) { return s.scene->getAtlas(name + s.suffix); };
    s.store = atlas("storeTextures");
    s.store2 = atlas("storeTextures2");
    s.game = atlas("gameTextures");
    s.town = atlas("townTextures");
    s.story = atlas("storyTextures");
    // The group without the town brings "groundTextures" in its place, and callers find it through
    // the same getter.
    if (!s.town) {
        s.town = atlas("groundTextures");
    }
    // Clips take their pieces from the store atlas in the shop and from the game atlas elsewhere.
    // The title group has no game atlas, so there `clip` stays null.
    s.clip = s.group == SHOP_TEXTURE_GROUP ? s.store : s.game;
    for (const std::string& error : s.scene->errors()) {
        engine::log("[Textures] Atlas Load Failed: {}", error);
    }
    lasting().loadComplete.dispatch();
}

// Touches the scene's pictures only; the loading atlas stays on the GPU.
void Textures::disposeAll() {
    if (state().scene) {
        state().scene->dispose();
    }
}

// Asks the permanent manager first, because the scene manager's signal is the one passed on to
// callers as `texturesRestored`.
void Textures::contextRestored() {
    State& s = state();
    if (s.permanent) {
        s.permanent->restoreTextures();
    }
    if (s.scene) {
        s.scene->restoreTextures();
    }
    // The swatches belong to no manager, so they have to be put back one by one.
    for (auto& [colour, swatch] : s.colours) {
        swatch->glTexture()->restore();
    }
}

// The permanent atlas wins when both managers have the name. A missing name throws, so callers
// never get null.
std::shared_ptr<engine::Texture> Textures::getTexture(const std::string& name) {
    State& s = state();
    std::shared_ptr<engine::Texture> texture;
    if (s.permanent) {
        texture = s.permanent->getTexture(name);
    }
    if (!texture && s.scene) {
        texture = s.scene->getTexture(name);
    }
    if (!texture) {
        throw engine::Error("[Textures] Unable to find texture: " + name);
    }
    return texture;
}

// Searches the scene's atlases only, and answers with an empty list where `getTexture` would
// throw.
std::vector<std::shared_ptr<engine::Texture>> Textures::getTextures(const std::string& prefix) {
    State& s = state();
    return s.scene ? s.scene->getTextures(prefix) : std::vector<std::shared_ptr<engine::Texture>>{};
}

std::shared_ptr<engine::Image> Textures::getImage(const std::string& name) {
    return engine::make<engine::Image>(getTexture(name));
}

std::shared_ptr<spriter::SpriterClip> Textures::getSpriterClip(const std::string& name) {
    auto animations = state().clips->get(name);
    if (!animations) {
        throw engine::Error("[Textures] Unable to find spriterClip: " + name);
    }
    // The clip holds on to the atlas that is current now: after a later `loadBatch` it still asks
    // this one and not the new group's. Without an atlas every piece is null.
    std::shared_ptr<TextureAtlas> atlas = state().clip;
    return engine::make<spriter::SpriterClip>(std::move(animations), [atlas](const std::string& piece) {
        return atlas ? atlas->getTexture(piece) : nullptr;
    });
}

// Makes one small opaque texture per colour and hands out the same one on later calls, until
// `destroy` drops them.
std::shared_ptr<engine::Texture> Textures::getColor(std::uint32_t color) {
    State& s = state();
    auto found = s.colours.find(color);
    if (found != s.colours.end()) {
        return found->second;
    }
    engine::Bitmap swatch(SWATCH_SIZE, SWATCH_SIZE);
    for (int y = 0; y < SWATCH_SIZE; ++y) {
        for (int x = 0; x < SWATCH_SIZE; ++x) {
            std::uint8_t* pixel = swatch.at(x, y);
            // The colour is read as 0xRRGGBB and each cast keeps the lowest byte: 0x3366CC gives
            // 0x33, 0x66 and 0xCC. Higher bits are ignored, and alpha is full in any case.
            pixel[0] = static_cast<std::uint8_t>(color >> 16);
            pixel[1] = static_cast<std::uint8_t>(color >> 8);
            pixel[2] = static_cast<std::uint8_t>(color);
            pixel[3] = 0xFF;
        }
    }
    auto texture = engine::Texture::fromBitmap(swatch);
    s.colours.emplace(color, texture);
    return texture;
}

std::shared_ptr<engine::NineSliceImage> Textures::getScale9Panel() {
    double scale = hiRes() ? PANEL_SCALE_HI_RES : PANEL_SCALE_STANDARD;
    const auto& windowSize = state().options.windowSize;
    // The window callback is optional. In a window the factor falls to 0.6 * 0.65 = 0.39 in high
    // definition and to 1.2 * 0.65 = 0.78 otherwise, which the texture scale of 0.5 again brings
    // to 0.39.
    if (windowSize && WindowSize::isWindowed(windowSize())) {
        scale *= PANEL_SCALE_WINDOWED;
    }
    return panel(PANEL_TEXTURE, PANEL_GRID, scale);
}

std::shared_ptr<engine::NineSliceImage> Textures::getScale9PanelMetal() {
    // Both choices give a grid factor of 0.5, so the stretching middle starts at 197, 166.5 and is
    // 2 points wide and high.
    return panel(METAL_PANEL_TEXTURE, METAL_PANEL_GRID,
                 hiRes() ? METAL_PANEL_SCALE_HI_RES : METAL_PANEL_SCALE_STANDARD);
}

}  // namespace hearth
