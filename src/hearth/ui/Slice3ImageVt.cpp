#include "hearth/ui/Slice3ImageVt.h"

namespace hearth {
namespace {

constexpr double SEAM = 1;  // in pixels, by which each piece reaches under the next

/// Gives the image that width and the height that keeps its picture's proportions.
void fitWidth(engine::Image& image, double width) {
    const engine::Texture& texture = *image.texture();
    const double scale = texture.width() > 0 ? width / texture.width() : 0;
    image.setQuadSize(width, texture.height() * scale);
}

}  // namespace

void Slice3ImageVt::init() {
    _top = std::make_shared<engine::Image>(_textures[0]);
    _middle = std::make_shared<engine::Image>(_textures[1]);
    _bottom = std::make_shared<engine::Image>(_textures[2]);
    // Stretched pixels would blur into the ends.
    _middle->setSmoothing(engine::Smoothing::None);
    addChild(_middle);
    addChild(_top);
    addChild(_bottom);
}

void Slice3ImageVt::updateLayout() {
    const double width = viewWidth();
    fitWidth(*_top, width);
    fitWidth(*_bottom, width);
    const double topHeight = _top->quadHeight();
    _middle->setQuadSize(width, viewHeight() - topHeight - _bottom->quadHeight());
    _middle->setY(topHeight - SEAM);
    _bottom->setY(_middle->y() + _middle->quadHeight() - SEAM);
}

}  // namespace hearth
