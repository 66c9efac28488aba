/*
 * Lays out three pictures in a row: the view's height fixes the width of both ends, and the middle
 * takes what is left. `init` must come before `setTextures` and `updateLayout`, since it creates
 * the images they change.
 */
#include "hearth/ui/Slice3ImageHz.h"

namespace hearth {
namespace {

constexpr double UNDERLAP = 0.5;  // in pixels, by which the middle reaches under each end

/// Gives the image that height and the width that keeps its picture's proportions.
void fitHeight(engine::Image& image, double height) {
    const engine::Texture& texture = *image.texture();
    const double scale = texture.height() > 0 ? height / texture.height() : 0;
    image.setQuadSize(texture.width() * scale, height);
}

}  // namespace

void Slice3ImageHz::init() {
    _left = std::make_shared<engine::Image>(_textures[0]);
    _middle = std::make_shared<engine::Image>(_textures[1]);
    _right = std::make_shared<engine::Image>(_textures[2]);
    // The middle is added first so that the ends draw over its overlapping edges.
    for (const auto& image : {_middle, _left, _right}) {
        image->setSmoothing(engine::Smoothing::None);
        addChild(image);
    }
}

void Slice3ImageHz::setTextures(std::shared_ptr<engine::Texture> left, std::shared_ptr<engine::Texture> middle,
                                std::shared_ptr<engine::Texture> right) {
    _left->setTexture(std::move(left));
    _middle->setTexture(std::move(middle));
    _right->setTexture(std::move(right));
}

void Slice3ImageHz::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    fitHeight(*_left, height);
    fitHeight(*_right, height);
    _right->setX(width - _right->quadWidth());
    // With width 200 and ends 30 wide the middle is 141 wide, from 29.5 to 170.5, half a pixel
    // under each end.
    _middle->setQuadSize(width - (_right->quadWidth() + _left->quadWidth()) + 2 * UNDERLAP, height);
    _middle->setX(_left->quadWidth() - UNDERLAP);
}

}  // namespace hearth
