#pragma once
/// A frame built from four edge pictures of an atlas, with an optional fill behind: the shop's card faces, card
/// backs and sliders. It takes the size of its pictures; owners scale the whole frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace hearth {

/// An atlas's pictures whose names begin with a prefix, in name order.
using TexturesByPrefix = std::function<std::vector<std::shared_ptr<engine::Texture>>(const std::string& prefix)>;

class FillTexture : public engine::Sprite {
public:
    FillTexture(std::string prefix, TexturesByPrefix atlas) : _prefix(std::move(prefix)), _atlas(std::move(atlas)) {}
    /// Throws engine::Error when one of the four edges is missing from the atlas.
    void init() override;

    std::shared_ptr<engine::Image> top;
    std::shared_ptr<engine::Image> left;
    std::shared_ptr<engine::Image> right;
    std::shared_ptr<engine::Image> bottom;

protected:
    /// Null when the atlas has no fill for this frame.
    std::shared_ptr<engine::Image> fill;

private:
    std::shared_ptr<engine::Image> piece(const std::string& suffix, bool required) const;

    std::string _prefix;
    TexturesByPrefix _atlas;
};

}  // namespace hearth
