/*
 * Cuts one texture into named regions at construction and answers lookups from a sorted map. The
 * regions share a single GPU picture, so dispose affects them all at once, including those that
 * views still hold.
 */
#include "hearth/textures/TextureAtlas.h"

#include <optional>

namespace hearth {

TextureAtlas::TextureAtlas(std::shared_ptr<engine::Texture> texture, const AtlasDescription& description)
    : _texture(std::move(texture)) {
    // At a texture scale of 2 a pixel is half a point, so a region at x 100 and 60 wide lands at
    // 50 and is 30 wide.
    const double points = 1 / _texture->scale();
    for (const spriter::AtlasRegion& region : description.regions) {
        const engine::Rect area{region.x * points, region.y * points, region.width * points, region.height * points};
        std::optional<engine::Rect> frame;
        if (region.frameWidth > 0 && region.frameHeight > 0) {
            frame = engine::Rect{region.frameX * points, region.frameY * points, region.frameWidth * points,
                                 region.frameHeight * points};
        }
        // A repeated name replaces the earlier region.
        _regions[region.name] = engine::Texture::region(_texture, area, frame);
    }
}

std::shared_ptr<engine::Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto found = _regions.find(name);
    return found != _regions.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    // Sorting puts names with a common prefix side by side, so the walk can stop at the first
    // mismatch. "run10" sorts before "run2", so frame numbers need leading zeros.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        textures.push_back(it->second);
    }
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    return names;
}

void TextureAtlas::dispose() {
    _texture->glTexture()->dispose();
}

}  // namespace hearth
