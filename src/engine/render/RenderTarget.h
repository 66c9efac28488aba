#pragma once
/// A texture that can be drawn into: filters draw a subtree into one and then draw it with their own program, and
/// "draw into a bitmap" reads one back. Its content is not kept over a lost context; its owner draws it again.

#include <memory>

#include "engine/render/GlTexture.h"
#include "engine/render/GpuResource.h"

namespace engine {

class RenderTarget final : public GpuResource {
public:
    /// In pixels.
    RenderTarget(int width, int height);
    ~RenderTarget() override;

    int width() const { return _texture->width(); }
    int height() const { return _texture->height(); }
    const std::shared_ptr<GlTexture>& texture() const { return _texture; }
    unsigned framebuffer() const { return _framebuffer; }

    void forget() override;
    void restore() override;

private:
    void build();

    std::shared_ptr<GlTexture> _texture;
    unsigned _framebuffer = 0;
};

}  // namespace engine
