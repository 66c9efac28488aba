#include "screens/shop/ShopArt.h"

#include <cstdint>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/Bitmap.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
constexpr int BLANK_SIZE = 2;  // pixels
constexpr const char* PANEL_PICTURE = "main";
constexpr std::uint32_t PANEL_STAND_IN = 0xD1C7B0;
constexpr engine::Rect STAND_IN_GRID{8, 8, 16, 16};  // of the 32-pixel swatch

// One texture made at first use and shared by all missing names. EndGameDialog recognises it by a
// height of at most 2, so BLANK_SIZE and that test belong together.
const std::shared_ptr<engine::Texture>& blank() {
    static const auto texture = engine::Texture::fromBitmap(engine::Bitmap(BLANK_SIZE, BLANK_SIZE));
    return texture;
}

std::shared_ptr<engine::Texture> find(const std::string& name) {
    try {
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        return nullptr;
    }
}
}  // namespace

bool ShopArt::has(const std::string& name) {
    return find(name) != nullptr;
}

std::shared_ptr<engine::Texture> ShopArt::texture(const std::string& name) {
    if (auto found = find(name)) {
        return found;
    }
    static std::set<std::string> reported;
    // insert reports true only for a name that is new to the set, which limits the log to one line
    // per name.
    if (reported.insert(name).second) {
        engine::log("[ShopArt] No picture {}; it is drawn empty", name);
    }
    return blank();
}

std::shared_ptr<engine::Image> ShopArt::image(const std::string& name) {
    return engine::make<engine::Image>(texture(name));
}

std::shared_ptr<engine::Texture> ShopArt::textureOr(const std::string& name, std::uint32_t colour, int width,
                                                    int height, bool opaque) {
    if (auto found = find(name)) {
        return found;
    }
    // Built anew on each call. Colour 0xD1C7B0 fills the bytes D1, C7, B0; without opaque the
    // alpha is 0, so the block keeps its size but is invisible.
    engine::Bitmap block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = block.at(x, y);
            pixel[0] = static_cast<std::uint8_t>(colour >> 16);
            pixel[1] = static_cast<std::uint8_t>(colour >> 8);
            pixel[2] = static_cast<std::uint8_t>(colour);
            pixel[3] = opaque ? 0xFF : 0;
        }
    }
    return engine::Texture::fromBitmap(block);
}

std::shared_ptr<engine::NineSliceImage> ShopArt::panel() {
    if (has(PANEL_PICTURE)) {
        return hearth::Textures::getScale9Panel();
    }
    return engine::make<engine::NineSliceImage>(hearth::Textures::getColor(PANEL_STAND_IN), STAND_IN_GRID);
}

}  // namespace screens
