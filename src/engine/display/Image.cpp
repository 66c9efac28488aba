/*
 * Shows a texture on a quad and keeps the computed layout, the area covered and the four texture
 * corners, between frames. Rendering lays out again only when the quad's size differs from the one
 * last used, or when a setter has marked the layout stale with NaN.
 */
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

// The base is built first, while the parameter still holds the texture. After the move only the
// member may be read, which is declared ahead of the two that use it.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(checked(texture)->width(), texture->height()),
      _texture(std::move(texture)),
      _gl(&_texture->gl()),
      _smoothing(_texture->smoothing) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = checked(texture);
    _gl = &_texture->gl();
    // NaN equals nothing, so the next render is sure to lay out again.
    _layoutWidth = NaN;
}

void Image::readjustSize() {
    setQuadSize(_texture->width(), _texture->height());
}

void Image::layOut() {
    const Texture& texture = *_texture;
    _layoutWidth = quadWidth();
    _layoutHeight = quadHeight();
    _area = {0, 0, quadWidth(), quadHeight()};
    if (texture.frame()) {
        const double kx = texture.width() > 0 ? quadWidth() / texture.width() : 0;
        const double ky = texture.height() > 0 ? quadHeight() / texture.height() : 0;
        const Point offset = texture.trimOffset();
        // A texture 100 wide with a 60 wide region at offset 20, on a quad 200 wide, has kx 2 and
        // covers 40 to 160.
        _area = {offset.x * kx, offset.y * ky, texture.regionWidth() * kx, texture.regionHeight() * ky};
    }
    const Rect& c = _texCoords;
    _uv[0] = texture.rootUv(c.x, c.y);
    _uv[1] = texture.rootUv(c.right(), c.y);
    _uv[2] = texture.rootUv(c.x, c.bottom());
    _uv[3] = texture.rootUv(c.right(), c.bottom());
}

void Image::render(Painter& painter, const RenderState& state) {
    if (_gl->disposed()) {
        return;
    }
    if (_layoutWidth != quadWidth() || _layoutHeight != quadHeight()) {
        layOut();
    }
    drawQuad(painter, state, *_gl, _smoothing, _area, _uv);
}

}  // namespace engine
