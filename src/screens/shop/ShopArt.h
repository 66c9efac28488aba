#pragma once
/// The shop's pictures by region name. A region that the loaded atlases lack is logged once and drawn as a small
/// transparent picture, so a shop whose art is still missing opens all the same.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Texture.h"

namespace screens {

class ShopArt {
public:
    ShopArt() = delete;

    static bool has(const std::string& name);
    static std::shared_ptr<engine::Texture> texture(const std::string& name);
    static std::shared_ptr<engine::Image> image(const std::string& name);
    /// The region, or while it is missing a plain block of that colour and size in pixels.
    static std::shared_ptr<engine::Texture> textureOr(const std::string& name, std::uint32_t colour, int width,
                                                      int height, bool opaque = true);
    /// The shop's framed panel; a plain tan one while its picture is missing.
    static std::shared_ptr<engine::NineSliceImage> panel();
};

}  // namespace screens
