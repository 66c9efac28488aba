#pragma once
/// One atlas on the GPU: a picture and its named regions. Views take single pictures by name and frame
/// sequences by a shared name prefix, which sort by name into frame order.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Texture.h"
#include "hearth/textures/AtlasDescription.h"

namespace hearth {

class TextureAtlas {
public:
    /// The description's pixels are the picture's pixels; a texture of another scale takes them in its points.
    TextureAtlas(std::shared_ptr<engine::Texture> texture, const AtlasDescription& description);

    /// Null when the atlas has no region of that name.
    std::shared_ptr<engine::Texture> getTexture(const std::string& name) const;
    /// The regions whose names begin with `prefix`, in name order; empty when none does.
    std::vector<std::shared_ptr<engine::Texture>> getTextures(const std::string& prefix) const;
    /// In name order.
    std::vector<std::string> getNames(const std::string& prefix = "") const;

    const std::shared_ptr<engine::Texture>& texture() const { return _texture; }
    /// Frees the picture on the GPU; the regions then draw nothing.
    void dispose();

private:
    std::shared_ptr<engine::Texture> _texture;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> _regions;
};

}  // namespace hearth
