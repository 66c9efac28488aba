#include "hearth/ui/FillTexture.h"

#include "engine/core/Error.h"

namespace hearth {
namespace {

constexpr double SEAM = 1;           // in pixels, by which each edge reaches under the next
constexpr double FILL_OVERHANG = 5;  // in pixels, by which the fill reaches under the sides and the top
constexpr double FILL_EXTRA_HEIGHT = 20;

}  // namespace

std::shared_ptr<engine::Image> FillTexture::piece(const std::string& suffix, bool required) const {
    const std::string name = _prefix + suffix;
    std::vector<std::shared_ptr<engine::Texture>> found =
        _atlas ? _atlas(name) : std::vector<std::shared_ptr<engine::Texture>>{};
    if (found.empty() || !found.front()) {
        if (required) {
            throw engine::Error("[FillTexture] no picture " + name + " in the atlas");
        }
        return nullptr;
    }
    return std::make_shared<engine::Image>(found.front());
}

void FillTexture::init() {
    top = piece("_top", true);
    left = piece("_left", true);
    right = piece("_right", true);
    bottom = piece("_bottom", true);
    fill = piece("_fill", false);

    left->setY(top->height() - SEAM);
    right->setPosition(top->width() - right->width(), top->height() - SEAM);
    bottom->setY(left->y() + left->height() - SEAM);
    addChild(top);
    addChild(left);
    addChild(right);
    addChild(bottom);

    if (fill) {
        fill->setPosition(left->width() - FILL_OVERHANG, top->height() - FILL_OVERHANG);
        fill->setQuadSize(top->width() - left->width() - right->width() + 2 * FILL_OVERHANG,
                          left->height() + FILL_EXTRA_HEIGHT);
        // Above the top, under the sides and the bottom.
        addChildAt(fill, 1);
    }
}

}  // namespace hearth
