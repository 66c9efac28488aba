#include "screens/shop/cards/CardArt.h"

#include <map>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/Bitmap.h"
#include "hearth/textures/Textures.h"

namespace screens::cardArt {
namespace {

constexpr int STAND_IN_SHRINK = 8;  // a stand-in's pixels are this many points wide

struct Size {
    double width;
    double height;
};

// In points: roughly what the art is drawn at, so that a layout built on a stand-in keeps its proportions.
const std::map<std::string, Size>& standInSizes() {
    static const std::map<std::string, Size> sizes = {
        {"card_front_top", {400, 40}},
        {"card_front_left", {40, 480}},
        {"card_front_right", {40, 480}},
        {"card_front_bottom", {400, 80}},
        {"card_front_bottom_disabled", {400, 80}},
        {"card_back_top", {400, 40}},
        {"card_back_left", {40, 480}},
        {"card_back_right", {40, 480}},
        {"card_back_bottom", {400, 80}},
        {"card_upgrade_slider_top", {600, 40}},
        {"card_upgrade_slider_left", {40, 640}},
        {"card_upgrade_slider_right", {40, 640}},
        {"card_upgrade_slider_bottom", {600, 40}},
        {"card_upgrade_confirm", {320, 100}},
        {"card_upgrade_poor", {320, 100}},
        {"card_upgrade_max", {320, 100}},
        {"tab_units", {200, 160}},
        {"tab_hero", {200, 160}},
        {"tab_support", {200, 160}},
        {"title_bg", {600, 100}},
        {"sideBar", {260, 600}},
        {"4thSlotFrameBottom", {260, 200}},
        {"4thSlotFrameMiddle", {260, 200}},
        {"4thSlotFrameTop", {260, 200}},
        {"4thSlotGem", {200, 80}},
        {"unit_frame", {200, 240}},
        {"unit_frame_dark", {200, 240}},
        {"close", {200, 80}},
        {"main", {160, 160}},
        {"goldCardLeft", {60, 200}},
        {"goldCardMiddle", {60, 200}},
        {"goldCardRight", {60, 200}},
        {"disabledCardLeft", {60, 200}},
        {"disabledCardMiddle", {60, 200}},
        {"disabledCardRight", {60, 200}},
        {"card_doorlocked", {400, 600}},
        {"card_doorunlocked", {400, 600}},
        {"star_disabled", {40, 40}},
        {"star_enabled", {40, 40}},
        {"star_next", {40, 40}},
        {"star_next_red", {40, 40}},
    };
    return sizes;
}

// Makes a small bitmap and scales it up: 400 by 40 points takes 50 by 5 pixels at scale 1/8. The
// division drops remainders, so 60 points become 7 pixels, which cover 56.
std::shared_ptr<engine::Texture> standIn(const std::string& name) {
    auto size = standInSizes().find(name);
    const Size points = size == standInSizes().end() ? Size{160, 160} : size->second;
    const engine::Bitmap clear(static_cast<int>(points.width) / STAND_IN_SHRINK,
                               static_cast<int>(points.height) / STAND_IN_SHRINK);
    return engine::Texture::fromBitmap(clear, 1.0 / STAND_IN_SHRINK);
}

void reportMissing(const std::string& name) {
    static std::set<std::string> reported;
    // insert reports true only for a new name, so a picture asked for at every layout is logged
    // once per run.
    if (reported.insert(name).second) {
        engine::log("[Shop] No picture " + name + " in the shop's atlases; it shows clear");
    }
}

}  // namespace

bool has(const std::string& name) {
    try {
        return hearth::Textures::getTexture(name) != nullptr;
    } catch (const engine::Error&) {
        return false;
    }
}

std::shared_ptr<engine::Texture> texture(const std::string& name) {
    try {
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        reportMissing(name);
        return standIn(name);
    }
}

std::shared_ptr<engine::Image> image(const std::string& name) {
    return engine::make<engine::Image>(texture(name));
}

std::shared_ptr<engine::NineSliceImage> panel() {
    try {
        return hearth::Textures::getScale9Panel();
    } catch (const engine::Error&) {
        reportMissing("main");
        // The rectangle is the part that stretches, with borders of 60 around it: 60 + 40 + 60 =
        // 160, the size of "main" in the table. Change the two together.
        return engine::make<engine::NineSliceImage>(standIn("main"), engine::Rect{60, 60, 40, 40});
    }
}

hearth::TexturesByPrefix frames() {
    return [](const std::string& name) {
        // Fetched at each call, not when frames() runs, so the returned function can be made
        // before the atlas exists. Without an atlas the list is empty and the fallbacks below
        // apply.
        auto atlas = hearth::Textures::storeAtlas2();
        std::vector<std::shared_ptr<engine::Texture>> found =
            atlas ? atlas->getTextures(name) : std::vector<std::shared_ptr<engine::Texture>>{};
        if (!found.empty()) {
            return found;
        }
        // A fill is optional; the edges are not.
        if (name.ends_with("_fill")) {
            return found;
        }
        reportMissing(name);
        return std::vector<std::shared_ptr<engine::Texture>>{standIn(name)};
    };
}

}  // namespace screens::cardArt
