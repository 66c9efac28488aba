#pragma once
/// A picture on the GPU, its colours multiplied by alpha. It keeps a way to build itself again after the context
/// is lost: a copy of its pixels, or a reload callback that uploads them anew.

#include <functional>
#include <memory>

#include "engine/io/Bitmap.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Smoothing.h"

namespace engine {

class GlTexture final : public GpuResource {
public:
    struct Options {
        /// Build mipmaps, which trilinear smoothing samples.
        bool mipmaps = false;
        /// Keep a copy of the pixels to rebuild from after a lost context. Without it, give a reload callback.
        bool keepForRestore = true;
    };
    /// Uploads the pixels again (by `upload` or `uploadCompressed`) on a restored context.
    using Reload = std::function<void(GlTexture&)>;

    /// Premultiplies the pixels if they are not yet.
    static std::shared_ptr<GlTexture> fromBitmap(const Bitmap& bitmap, const Options& options);
    static std::shared_ptr<GlTexture> fromBitmap(const Bitmap& bitmap) { return fromBitmap(bitmap, Options{}); }
    /// Block data exactly as stored; the baked colours are premultiplied already. Throws engine::Error when the GL
    /// lacks the format: check `supportsBc3` first and decode on the processor otherwise.
    static std::shared_ptr<GlTexture> fromCompressed(const CompressedImage& image, Reload reload = {});
    /// Transparent storage of that many pixels, which a render target draws into.
    static std::shared_ptr<GlTexture> blank(int width, int height);
    /// Whether the GL takes BC3 (DXT5) blocks.
    static bool supportsBc3();

    GlTexture() = default;
    ~GlTexture() override;

    /// Replaces the pixels, and the size if it differs.
    void upload(const Bitmap& bitmap);
    void uploadCompressed(const CompressedImage& image);
    void setReload(Reload reload) { _reload = std::move(reload); }
    /// Frees the GPU memory now, though images may still hold the texture: they then draw nothing, and a restored
    /// context does not bring it back. A new `upload` revives it.
    void dispose();
    bool disposed() const { return _disposed; }

    unsigned name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool hasMipmaps() const { return _mipmaps; }

    /// Sets the sampling of the texture bound to unit 0, which must be this one.
    void applySmoothing(Smoothing smoothing);

    void forget() override;
    void restore() override;

private:
    void create();

    unsigned _name = 0;
    int _width = 0;
    int _height = 0;
    bool _wantMipmaps = false;
    bool _mipmaps = false;
    bool _keep = true;
    bool _blank = false;
    bool _disposed = false;
    int _applied = -1;
    Bitmap _kept;
    Reload _reload;
};

}  // namespace engine
