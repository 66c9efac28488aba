/*
 * Builds pictures measured in points over shared GPU textures. Whole textures derive their size
 * from pixels and scale; regions share the parent's GPU texture and store only a rectangle in root
 * coordinates, so a region of a region draws directly from the atlas.
 */
#include "engine/display/Texture.h"

#include "engine/core/Error.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale, bool mipmaps) {
    auto texture = fromGl(GlTexture::fromBitmap(bitmap, {.mipmaps = mipmaps}), scale);
    if (mipmaps) {
        texture->smoothing = Smoothing::Trilinear;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::fromGl(std::shared_ptr<GlTexture> gl, double scale) {
    // Written as a negation so that a NaN scale is refused too. At scale 2, 256 pixels become 128
    // points.
    if (!gl || !(scale > 0)) {
        throw Error("a texture needs a GPU texture and a positive scale");
    }
    auto texture = std::make_shared<Texture>();
    texture->_width = gl->width() / scale;
    texture->_height = gl->height() / scale;
    texture->_scale = scale;
    texture->_gl = std::move(gl);
    return texture;
}

std::shared_ptr<Texture> Texture::region(const std::shared_ptr<Texture>& parent, const Rect& region,
                                         std::optional<Rect> frame) {
    if (!parent) {
        throw Error("a texture region needs a parent texture");
    }
    auto texture = std::make_shared<Texture>();
    texture->_gl = parent->_gl;
    texture->_scale = parent->_scale;
    // Copied once; later changes to the parent's smoothing do not reach the region.
    texture->smoothing = parent->smoothing;
    texture->_width = region.width;
    texture->_height = region.height;
    texture->_frame = frame;
    // The region is given in the parent's untrimmed points; its pixels start after the parent's trim.
    const Point offset = parent->trimOffset();
    // An empty parent divides by 1 instead of 0.
    const double pw = parent->_width > 0 ? parent->_width : 1;
    const double ph = parent->_height > 0 ? parent->_height : 1;
    // With a left trim of 5 and 100 stored points, x = 25 gives (25 - 5) / 100 = 0.2, which rootUv
    // maps into the parent's own rectangle.
    const Point from = parent->rootUv((region.x - offset.x) / pw, (region.y - offset.y) / ph);
    const Point to = parent->rootUv((region.right() - offset.x) / pw, (region.bottom() - offset.y) / ph);
    texture->_uv = {from.x, from.y, to.x - from.x, to.y - from.y};
    return texture;
}

}  // namespace engine
