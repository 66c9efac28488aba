#pragma once
/// The batcher: everything the display tree draws arrives here as quads and leaves as few draw calls as the
/// changes of texture, smoothing, blend mode, program and clip allow. The quads go through one vertex buffer
/// that is made once; a frame allocates nothing.
///
/// Positions are in points; the content scale turns them into pixels of the current target, which is the screen
/// or a render target. Clip rectangles are given in points too and kept as a stack of pixel rectangles, each one
/// the intersection of those below it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/Bitmap.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Geometry.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GpuResource.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Vertex.h"

namespace engine {

class Painter final : public GpuResource {
public:
    /// The most quads in one draw call: 16-bit indices reach 65536 corners.
    static constexpr int MAX_QUADS = 16384;

    /// Needs a current GL ES 2.0 context.
    Painter();
    ~Painter() override;

    /// Starts drawing to the screen of that many pixels at `contentScale` pixels per point, and clears it.
    void beginFrame(int pixelWidth, int pixelHeight, double contentScale, std::uint32_t backgroundRgb = 0,
                    double backgroundAlpha = 1);
    /// Sends what is left; `lastFrameDrawCalls` then holds the frame's count.
    void endFrame();
    int drawCalls() const { return _drawCalls; }
    int lastFrameDrawCalls() const { return _lastFrameDrawCalls; }
    /// A dry painter batches and counts its draw calls as ever but sends nothing to the GPU, so that the cost of
    /// batching a frame can be timed apart from the driver's.
    void setDry(bool dry) { _dry = dry; }
    bool dry() const { return _dry; }

    /// Room for `count` quads (four corners each, in the order top-left, top-right, bottom-left, bottom-right)
    /// drawn with that texture and state. Whatever was batched under another state is sent first. The pointer is
    /// good until the next call into the painter. At most MAX_QUADS at once.
    Vertex* appendQuads(const GlTexture& texture, Smoothing smoothing, BlendMode blend, int count,
                        ShaderProgram* program = nullptr) {
        if (&texture != _texture || smoothing != _smoothing || blend != _blend || program != _program ||
            _quads + count > MAX_QUADS) {
            switchState(texture, smoothing, blend, count, program);
        }
        Vertex* out = &_vertices[static_cast<std::size_t>(_quads) * 4];
        _quads += count;
        return out;
    }
    /// Sends the batched quads now (before changing a program's uniforms, say).
    void flush();
    /// A white pixel, which untextured quads draw with so that they batch like images.
    const GlTexture& white() const { return *_white; }

    /// Limits drawing to a rectangle in points of the current target, within the clips already pushed.
    void pushClip(const Rect& points);
    void popClip();
    /// What can still be drawn, in points: the target, within the clips. Objects outside it are culled.
    const Rect& visibleArea() const { return _visible; }

    /// Draws into a render target until `popTarget`, at `contentScale` pixels per point; clears it when asked.
    void pushTarget(RenderTarget& target, double contentScale, bool clear = true);
    void popTarget();
    void clear(std::uint32_t rgb, double alpha);

    double contentScale() const { return _frame.scale; }
    int targetWidth() const { return _frame.width; }
    int targetHeight() const { return _frame.height; }

    /// The pixels of a rectangle of the current target, in pixels from its top-left corner, rows from the top,
    /// premultiplied.
    Bitmap readPixels(int x, int y, int width, int height);

    ShaderProgram& standardProgram() { return *_standard; }

    void forget() override;
    void restore() override;

private:
    struct Frame {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        double scale = 1;
        bool screen = true;
        std::size_t clipBase = 0;
        Rect visible;
    };
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Sends what was batched under the old state and takes on the new one.
    void switchState(const GlTexture& texture, Smoothing smoothing, BlendMode blend, int count, ShaderProgram* program);
    void build();
    void bindFrame();
    void applyClip();
    void updateVisible();

    std::unique_ptr<ShaderProgram> _standard;
    std::shared_ptr<GlTexture> _white;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<Vertex> _vertices;
    int _quads = 0;

    const GlTexture* _texture = nullptr;
    Smoothing _smoothing = Smoothing::Bilinear;
    BlendMode _blend = BlendMode::Normal;
    ShaderProgram* _program = nullptr;
    BlendMode _appliedBlend = BlendMode::Auto;

    Frame _frame;
    std::vector<Frame> _frames;
    std::vector<PixelRect> _clips;
    Rect _visible;

    int _drawCalls = 0;
    int _lastFrameDrawCalls = 0;
    bool _dry = false;
};

}  // namespace engine
