/*
 * Puts the static hearth::Textures behind the interface that the start-up works with. Most calls
 * are passed straight on. The start adds a pair of listeners of which only the first to fire
 * reports back, and the curtain's art is put together from lookups in the loading atlas.
 */
#include "app/AtlasTextures.h"

#include "game/model/Colors.h"
#include "game/services/GooglePlayExpansion.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace app {

namespace {
constexpr double TIP_FONT = 0.45;  // of the strip's height
}  // namespace

// Each listener removes the other before it reports, so one start ends in either done or failed,
// not both. Both are in place before the loading begins, so that an early result is not missed.
void AtlasTextures::init(std::function<void()> done, std::function<void(const std::string&)> failed) {
    hearth::Textures::initComplete().addOnce(_owner.get(), [this, done = std::move(done)] {
        hearth::Textures::initFailed().removeOwner(_owner.get());
        done();
    });
    hearth::Textures::initFailed().addOnce(_owner.get(), [this, failed = std::move(failed)](const std::string& error) {
        hearth::Textures::initComplete().removeOwner(_owner.get());
        failed(error);
    });
    hearth::Textures::Options options;
    options.loader = &_loader;
    options.windowSize = _windowSize;
    if (game::GooglePlayExpansion::isSupported()) {
        options.expansionFile = [](const std::string& name) -> std::optional<std::filesystem::path> {
            // Asked for at each lookup rather than kept, since there may be no files object; the
            // answer is then an empty optional.
            game::IExpansionFiles* files = game::GooglePlayExpansion::files();
            return files != nullptr ? files->getFileFromMain(name) : std::nullopt;
        };
    }
    hearth::Textures::init(std::move(options));
}

hearth::TextureGroupLoader& AtlasTextures::groups() {
    return hearth::Textures::groupLoader();
}

screens::LoadingArt AtlasTextures::curtainArt() {
    const auto atlas = hearth::Textures::loadingAtlas();
    screens::LoadingArt art = screens::LoadingArt::fromAtlas(
        [atlas](const std::string& name) { return atlas->getTexture(name); },
        [atlas](const std::string& prefix) { return atlas->getTextures(prefix); },
        [](const std::string& text, int width, int height) -> std::shared_ptr<engine::DisplayObject> {
            // The letters follow the strip: one 40 high gets a font size of 0.45 * 40 = 18.
            return hearth::GpuText::getMultilineSprite(text, width, height, TIP_FONT * height,
                                                       game::Colors::TEXT_ALMOST_WHITE, engine::HAlign::Center,
                                                       engine::VAlign::Center);
        });
    art.atlasName = hearth::Textures::LOADING_ATLAS;
    return art;
}

void AtlasTextures::setDeactivated(bool deactivated) {
    hearth::Textures::isDeactivated(deactivated);
}

void AtlasTextures::contextRestored() {
    hearth::Textures::contextRestored();
}

engine::Signal<>& AtlasTextures::texturesRestored() {
    return hearth::Textures::texturesRestored();
}

}  // namespace app
