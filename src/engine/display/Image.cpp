#include "engine/display/Image.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

const std::shared_ptr<Texture>& checked(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        throw Error("an image needs a texture");
    }
    return texture;
}

}  // namespace

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(checked(texture)->width(), texture->height()),
      _texture(std::move(texture)),
      _smoothing(_texture->smoothing) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = checked(texture);
}

void Image::readjustSize() {
    setQuadSize(_texture->width(), _texture->height());
}

void Image::render(Painter& painter, const RenderState& state) {
    const Texture& texture = *_texture;
    if (texture.gl().disposed()) {
        return;
    }
    Rect area{0, 0, quadWidth(), quadHeight()};
    if (texture.frame()) {
        const double kx = texture.width() > 0 ? quadWidth() / texture.width() : 0;
        const double ky = texture.height() > 0 ? quadHeight() / texture.height() : 0;
        const Point offset = texture.trimOffset();
        area = {offset.x * kx, offset.y * ky, texture.regionWidth() * kx, texture.regionHeight() * ky};
    }
    const Rect& c = _texCoords;
    const Point uv[4] = {texture.rootUv(c.x, c.y), texture.rootUv(c.right(), c.y), texture.rootUv(c.x, c.bottom()),
                         texture.rootUv(c.right(), c.bottom())};
    drawQuad(painter, state, texture.gl(), _smoothing, area, uv);
}

}  // namespace engine
