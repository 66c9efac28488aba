/*
 * Creates, fills and rebuilds one GL texture, and needs a current context for nearly all of it.
 * The factories set the flags first and then upload, since the upload reads them; every upload
 * goes through `create`, which leaves the texture bound to unit 0 for the calls that follow. A
 * `_name` of 0 means there is no GL object. After a lost context `forget` drops the name and
 * `restore` builds the texture again from what was kept.
 */
#include "engine/render/GlTexture.h"

#include <epoxy/gl.h>

#include <optional>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr GLenum BC3_FORMAT = 0x83F3;  // COMPRESSED_RGBA_S3TC_DXT5

bool powerOfTwo(int n) {
    // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64.
    return n > 0 && (n & (n - 1)) == 0;
}

bool canMipmap(int width, int height) {
    // ES 2.0 mipmaps only power-of-two sizes unless the driver says otherwise.
    return (powerOfTwo(width) && powerOfTwo(height)) || epoxy_has_gl_extension("GL_OES_texture_npot");
}

}  // namespace

std::shared_ptr<GlTexture> GlTexture::fromBitmap(const Bitmap& bitmap, const Options& options) {
    auto texture = std::make_shared<GlTexture>();
    texture->_wantMipmaps = options.mipmaps;
    texture->_keep = options.keepForRestore;
    texture->upload(bitmap);
    return texture;
}

std::shared_ptr<GlTexture> GlTexture::fromCompressed(const CompressedImage& image, Reload reload) {
    auto texture = std::make_shared<GlTexture>();
    // No pixels are copied here, so without a reload callback a lost context leaves this texture
    // without a GL object.
    texture->_keep = false;
    texture->_reload = std::move(reload);
    texture->uploadCompressed(image);
    return texture;
}

std::shared_ptr<GlTexture> GlTexture::blank(int width, int height) {
    auto texture = std::make_shared<GlTexture>();
    texture->_blank = true;
    texture->_keep = false;
    texture->_width = width;
    texture->_height = height;
    texture->create();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

bool GlTexture::supportsBc3() {
    return epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc") ||
           epoxy_has_gl_extension("GL_EXT_texture_compression_dxt5") ||
           epoxy_has_gl_extension("GL_ANGLE_texture_compression_dxt5");
}

GlTexture::~GlTexture() {
    if (_name != 0) {
        glDeleteTextures(1, &_name);
    }
}

void GlTexture::dispose() {
    if (_name != 0) {
        glDeleteTextures(1, &_name);
        _name = 0;
    }
    // The pixel copy and whatever the callback holds are let go as well; `_disposed` then stops
    // `restore`, even for a blank texture.
    _kept = Bitmap();
    _reload = nullptr;
    _disposed = true;
}

// Reuses an existing name, so an upload into a live texture keeps its identity, and clears
// `_disposed`, which is how an upload revives a disposed one.
void GlTexture::create() {
    _disposed = false;
    if (_name == 0) {
        glGenTextures(1, &_name);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _name);
    // ES 2.0 without the extension for other sizes samples a texture that is not a power of two
    // only when it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No smoothing has the value -1, so the call below cannot return early and does set the
    // filters.
    _applied = -1;
    applySmoothing(Smoothing::Bilinear);
}

void GlTexture::upload(const Bitmap& bitmap) {
    // Checked before any state changes, so a refused picture leaves the texture as it was.
    if (bitmap.empty() || bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        throw Error("a texture needs a picture with pixels");
    }
    // A picture that is premultiplied already goes up as it is; another is copied once to be multiplied.
    std::optional<Bitmap> copy;
    if (!bitmap.premultiplied) {
        copy = bitmap;
        copy->premultiply();
    }
    const Bitmap& premultiplied = copy ? *copy : bitmap;
    _width = bitmap.width;
    _height = bitmap.height;
    create();
    // Rows are packed: a width of 3 is 12 bytes, which an alignment of 8 left by other code would
    // read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.pixels.data());
    _mipmaps = _wantMipmaps && canMipmap(_width, _height);
    if (_mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (_keep) {
        // This holds the multiplied pixels in main memory too, 4 MiB for a picture of 1024x1024.
        _kept = premultiplied;
    }
}

void GlTexture::uploadCompressed(const CompressedImage& image) {
    if (!supportsBc3()) {
        throw Error("this GPU takes no BC3 textures");
    }
    if (image.levels.empty() || image.width <= 0 || image.height <= 0) {
        throw Error("a compressed texture needs at least one level");
    }
    _width = image.width;
    _height = image.height;
    create();
    int w = _width;
    int h = _height;
    for (std::size_t level = 0; level < image.levels.size(); ++level) {
        const auto& data = image.levels[level];
        glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), BC3_FORMAT, w, h, 0,
                               static_cast<GLsizei>(data.size()), data.data());
        // Each level halves the one before, rounded down and never below 1: 10x4, 5x2, 2x1, 1x1.
        // The data of each level must match that size.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    _mipmaps = image.levels.size() > 1;
}

void GlTexture::applySmoothing(Smoothing smoothing) {
    // Comes before the comparison, so repeated trilinear requests on a texture without mipmaps
    // count as bilinear and return early.
    if (smoothing == Smoothing::Trilinear && !_mipmaps) {
        smoothing = Smoothing::Bilinear;
    }
    if (_applied == static_cast<int>(smoothing)) {
        return;
    }
    _applied = static_cast<int>(smoothing);
    // GL takes no mipmap filter for magnifying, so only the minifying filter depends on
    // `_mipmaps`.
    const GLint mag = smoothing == Smoothing::None ? GL_NEAREST : GL_LINEAR;
    const GLint min = smoothing == Smoothing::None        ? GL_NEAREST
                      : smoothing == Smoothing::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                      : _mipmaps                          ? GL_LINEAR_MIPMAP_NEAREST
                                                          : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
}

void GlTexture::forget() {
    // The name died with its context and is not deleted: in a new context the same number may
    // belong to another texture.
    _name = 0;
    _applied = -1;
}

void GlTexture::restore() {
    // A name that is not 0 means the texture has been uploaded again already.
    if (_name != 0 || _disposed) {
        return;
    }
    if (_blank) {
        create();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else if (_reload) {
        _reload(*this);
    } else if (!_kept.empty()) {
        // Moved out first because `upload` assigns `_kept` while still reading its argument; it
        // fills `_kept` again for the next loss.
        const Bitmap kept = std::move(_kept);
        upload(kept);
    }
}

}  // namespace engine
