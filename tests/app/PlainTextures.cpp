/*
 * Takes the place of texture groups without loading anything: initialising and loading a batch
 * both report their end before they return, and the curtain gets textures of a single colour made
 * in memory.
 */
#include "PlainTextures.h"

#include "engine/display/Sprite.h"
#include "engine/io/Bitmap.h"

namespace app {

namespace {
constexpr std::uint32_t IRON = 0x4A4A44;
constexpr std::uint32_t BRASS = 0xB08D3A;
constexpr std::uint32_t BONE = 0xE8E2CC;
constexpr std::uint32_t SHADOW = 0x151512;
constexpr int BAR_WIDTH = 256;  // pixels of each swatch
constexpr int BAR_HEIGHT = 32;
constexpr int BADGE = 96;
constexpr int TAB = 48;
constexpr int STRIP_WIDTH = 512;
constexpr int STRIP_HEIGHT = 64;
}  // namespace

// Nothing here can fail, so the second callback is dropped. Whatever `done` relies on has to be
// ready before this is called.
void PlainTextures::init(std::function<void()> done, std::function<void(const std::string&)>) {
    done();
}

void PlainTextures::loadBatch(const std::string& group) {
    // Set before the signal, so that a listener asking for the last group gets this one. A
    // listener connected after the call misses the signal.
    _lastGroup = group;
    _loadComplete.dispatch();
}

// Textures are kept by name alone: size and colour count only on the first call for a name, and a
// later call gets the same texture whatever it asks for.
std::shared_ptr<engine::Texture> PlainTextures::swatch(const std::string& name, int width, int height,
                                                       std::uint32_t color) {
    // Adds an empty entry for a new name; the reference lets the texture made below fill it in
    // place.
    auto& texture = _swatches[name];
    if (!texture) {
        engine::Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = bitmap.at(x, y);
                // The colour is 0xRRGGBB and each cast keeps the lowest byte: 0xB08D3A becomes B0,
                // 8D, 3A, followed by full alpha.
                pixel[0] = static_cast<std::uint8_t>(color >> 16);
                pixel[1] = static_cast<std::uint8_t>(color >> 8);
                pixel[2] = static_cast<std::uint8_t>(color);
                pixel[3] = 0xFF;
            }
        }
        texture = engine::Texture::fromBitmap(bitmap);
    }
    return texture;
}

screens::LoadingArt PlainTextures::curtainArt() {
    screens::LoadingArt art;
    art.bar = swatch("bar", BAR_WIDTH, BAR_HEIGHT, IRON);
    art.barShading = swatch("barShading", BAR_WIDTH, BAR_HEIGHT, SHADOW);
    art.centerBuckle = swatch("centerBuckle", BADGE, BADGE, BRASS);
    art.centerTab = swatch("centerTab", TAB, TAB, BRASS);
    art.sideTab = swatch("sideTab", TAB, TAB, BRASS);
    art.spinner = swatch("spinner", TAB, TAB, BONE);
    art.skull = swatch("skull", TAB, TAB, BONE);
    art.tipStripBg = swatch("tipStripBg", STRIP_WIDTH, STRIP_HEIGHT, SHADOW);
    // Without the game's font the strip carries no words.
    art.tipText = [](const std::string&, int, int) { return std::make_shared<engine::Sprite>(); };
    art.atlasName = "plain swatches";
    return art;
}

}  // namespace app
