/*
 * Collects quads in a CPU array and sends them as indexed triangle draws, one for each run of
 * quads sharing the same state. Changing the clip, target or batch state, clearing and reading
 * back all flush first, so quads are drawn under the state they were added with. The current
 * target lives in `_frame` and the outer ones wait in `_frames`, while all of them share one clip
 * stack that `clipBase` divides between them. `bindFrame` sets up the GL state that `flush` relies
 * on, so `beginFrame` has to come before any drawing, and pushes must be matched by pops.
 */
#include "engine/render/Painter.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace engine {
namespace {

constexpr std::size_t STACK_DEPTH = 32;  // clips and targets nested before a stack grows

// The factors expect premultiplied colours. Normal gives source + destination * (1 - alpha): a
// half-transparent red stored as 128 with alpha 128 over a red of 255 gives 128 + 127 = 255. Auto
// blends as Normal here.
void applyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        // Source * destination + destination * (1 - alpha), so a fully transparent source pixel
        // leaves the destination as it was.
        case BlendMode::Multiply:
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
            break;
        // The source's colour is dropped; only its alpha counts, scaling down what is already
        // there.
        case BlendMode::Erase:
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::None:
            glBlendFunc(GL_ONE, GL_ZERO);
            break;
        case BlendMode::Auto:
        case BlendMode::Normal:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

}  // namespace

Painter::Painter() {
    // Sized in full once, because `appendQuads` hands out pointers into it and `build` takes the
    // GPU buffer's size from it.
    _vertices.resize(static_cast<std::size_t>(MAX_QUADS) * 4);
    _frames.reserve(STACK_DEPTH);
    _clips.reserve(STACK_DEPTH);
    build();
}

Painter::~Painter() {
    // Zero after `forget`: the names died with their context and must not be deleted on another.
    // One test serves both buffers, as `build` makes them together.
    if (_vertexBuffer != 0) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

// Runs from the constructor and again from `restore`. The program and the white pixel are made
// only the first time, since those objects outlive a lost context; the two buffers are made on
// each call.
void Painter::build() {
    if (!_standard) {
        _standard = std::make_unique<ShaderProgram>(ShaderProgram::standardVertexSource(),
                                                    ShaderProgram::standardFragmentSource());
    }
    if (!_white) {
        Bitmap pixel(1, 1);
        pixel.pixels = {255, 255, 255, 255};
        pixel.premultiplied = true;
        _white = GlTexture::fromBitmap(pixel);
    }
    std::vector<std::uint16_t> indices(static_cast<std::size_t>(MAX_QUADS) * 6);
    for (int q = 0; q < MAX_QUADS; ++q) {
        // The last quad starts at 16383 * 4 = 65532 and ends at corner 65535, the highest a 16-bit
        // index can hold.
        const auto corner = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[static_cast<std::size_t>(q) * 6];
        // Two triangles sharing the top-right to bottom-left edge, wound the same way. Quad 1
        // gives 4, 5, 6 and 5, 7, 6.
        i[0] = corner;
        i[1] = static_cast<std::uint16_t>(corner + 1);
        i[2] = static_cast<std::uint16_t>(corner + 2);
        i[3] = static_cast<std::uint16_t>(corner + 1);
        i[4] = static_cast<std::uint16_t>(corner + 3);
        i[5] = static_cast<std::uint16_t>(corner + 2);
    }
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Reserves room for a full batch, 16384 * 4 * 20 = 1310720 bytes, without filling it; `flush`
    // writes the vertices in.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
}

// Quads still batched are dropped. With no texture remembered, the next `appendQuads` has to pass
// through `switchState`.
void Painter::forget() {
    _vertexBuffer = 0;
    _indexBuffer = 0;
    _quads = 0;
    _texture = nullptr;
}

void Painter::restore() {
    // The program and the white pixel restore themselves; they may come later in the list than the painter.
    _standard->restore();
    _white->restore();
    // The program and the pixel exist by now, so this remakes the buffers alone. The vertex
    // attributes come back with the next `bindFrame`.
    if (_vertexBuffer == 0) {
        build();
    }
}

void Painter::bindFrame() {
    // Done before the dry check, so that a dry painter culls against the same area as a drawing
    // one.
    updateVisible();
    if (_dry) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.framebuffer);
    glViewport(0, 0, _frame.width, _frame.height);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // An attribute pointer refers to the buffer bound when it is set, so the vertex buffer must be
    // bound above first. The colour bytes are normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _appliedBlend = BlendMode::Auto;
    applyClip();
}

void Painter::beginFrame(int pixelWidth, int pixelHeight, double contentScale, std::uint32_t backgroundRgb,
                         double backgroundAlpha) {
    // Clips and targets left pushed by an earlier frame are dropped here and do not carry over.
    _frames.clear();
    _clips.clear();
    _quads = 0;
    _texture = nullptr;
    _drawCalls = 0;
    // Framebuffer 0 is the window's own. A scale that is zero, negative or NaN becomes 1, since
    // `updateVisible` divides by it.
    _frame = Frame{0, pixelWidth, pixelHeight, contentScale > 0 ? contentScale : 1, true, 0, {}};
    bindFrame();
    clear(backgroundRgb, backgroundAlpha);
}

void Painter::endFrame() {
    flush();
    _lastFrameDrawCalls = _drawCalls;
}

void Painter::clear(std::uint32_t rgb, double alpha) {
    flush();
    if (_dry) {
        return;
    }
    const double a = drawnAlpha(alpha);
    // `glClear` obeys the scissor, so it is switched off to clear the whole target, and
    // `applyClip` puts it back afterwards.
    glDisable(GL_SCISSOR_TEST);
    // Premultiplied like everything else drawn: 0xFF8000 at alpha 0.5 clears to about 0.5, 0.25,
    // 0, 0.5.
    glClearColor(static_cast<float>(((rgb >> 16) & 0xFF) / 255.0 * a),
                 static_cast<float>(((rgb >> 8) & 0xFF) / 255.0 * a), static_cast<float>((rgb & 0xFF) / 255.0 * a),
                 static_cast<float>(a));
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

// Also reached with unchanged state when the batch is full: 16380 quads waiting and 10 more exceed
// 16384. Only the texture's and program's addresses are kept, so both must live until the batch is
// flushed.
void Painter::switchState(const GlTexture& texture, Smoothing smoothing, BlendMode blend, int count,
                          ShaderProgram* program) {
    // Checked before the flush, so a refused call leaves the waiting batch untouched.
    if (count > MAX_QUADS) {
        throw Error("too many quads for one draw call");
    }
    flush();
    _texture = &texture;
    _smoothing = smoothing;
    _blend = blend;
    _program = program;
}

void Painter::flush() {
    if (_quads == 0 || _texture == nullptr) {
        _quads = 0;
        return;
    }
    if (_dry) {
        ++_drawCalls;
        _quads = 0;
        return;
    }
    ShaderProgram& program = _program != nullptr ? *_program : *_standard;
    glUseProgram(program.name());
    // Maps points to clip space. At 800 pixels and scale 2, sx is 0.005, so x = 400 lands on 400 *
    // 0.005 - 1 = 1, the right edge. On the screen y is flipped, since points grow downward and
    // clip space upward; a render target is left unflipped, which puts its top row first in the
    // texture.
    const double sx = 2.0 * _frame.scale / _frame.width;
    const double sy = 2.0 * _frame.scale / _frame.height;
    const float transform[4] = {static_cast<float>(sx), static_cast<float>(_frame.screen ? -sy : sy), -1.0f,
                                _frame.screen ? 1.0f : -1.0f};
    // GL keeps uniforms per program, so the last value sent is remembered in the program and not
    // in the painter.
    if (!std::equal(transform, transform + 4, program.transform)) {
        std::copy(transform, transform + 4, program.transform);
        glUniform4fv(program.transformLocation, 1, transform);
    }
    // Runs before the texture is bound, so a callback that binds something to unit 0 does no harm
    // to this draw. It must not cause another flush: the quads are still counted as waiting, and
    // it would be called again without end.
    if (program.onUse) {
        program.onUse(program);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture->name());
    const_cast<GlTexture*>(_texture)->applySmoothing(_smoothing);
    if (_blend != _appliedBlend) {
        applyBlend(_blend);
        _appliedBlend = _blend;
    }
    // Uploads just the part in use: 3 quads are 12 vertices, 240 bytes, drawn with 18 indices. The
    // null pointer in the draw call is an offset into the bound index buffer.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(static_cast<std::size_t>(_quads) * 4 * sizeof(Vertex)),
                    _vertices.data());
    glDrawElements(GL_TRIANGLES, _quads * 6, GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _quads = 0;
}

void Painter::pushClip(const Rect& points) {
    flush();
    const double s = _frame.scale;
    // Whole pixels, rounded outward so that a clip on a fractional edge keeps the pixel it touches.
    const double left = std::floor(points.x * s + 1e-6);
    // The 1e-6 absorbs rounding noise: a left or top edge computed as 29.9999999 counts as 30 and
    // not 29, and a right or bottom edge of 30.0000001 does not grow to 31.
    const double top = std::floor(points.y * s + 1e-6);
    const double right = std::ceil(points.right() * s - 1e-6);
    const double bottom = std::ceil(points.bottom() * s - 1e-6);
    PixelRect clip{static_cast<int>(toInt(left)), static_cast<int>(toInt(top)),
                   static_cast<int>(toInt(std::max(0.0, right - left))),
                   static_cast<int>(toInt(std::max(0.0, bottom - top)))};
    // Clips below `clipBase` belong to an outer target and are measured in its pixels, so the
    // first clip on a new target stands alone.
    if (_clips.size() > _frame.clipBase) {
        const PixelRect& outer = _clips.back();
        const int l = std::max(clip.x, outer.x);
        const int t = std::max(clip.y, outer.y);
        // An outer clip from 10 to 60 and a new one from 40 to 140 leave 40 to 60, a width of 20.
        // Clips that do not meet get size 0, which lets nothing through.
        const int r = std::min(clip.x + clip.width, outer.x + outer.width);
        const int b = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
    _clips.push_back(clip);
    applyClip();
    updateVisible();
}

void Painter::popClip() {
    // Stops at `clipBase`, so code drawing into a target cannot pop the clips of the target around
    // it.
    if (_clips.size() <= _frame.clipBase) {
        throw Error("a clip was popped that was never pushed");
    }
    flush();
    _clips.pop_back();
    applyClip();
    updateVisible();
}

void Painter::applyClip() {
    if (_dry) {
        return;
    }
    if (_clips.size() <= _frame.clipBase) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& clip = _clips.back();
    glEnable(GL_SCISSOR_TEST);
    // `glScissor` counts from the bottom. On a screen 600 high, a clip at y 100 and 50 high starts
    // at 600 - 150 = 450. Render targets are drawn unflipped, so their y stays.
    const int y = _frame.screen ? _frame.height - (clip.y + clip.height) : clip.y;
    glScissor(clip.x, y, clip.width, clip.height);
}

void Painter::updateVisible() {
    const double s = _frame.scale;
    Rect area{0, 0, _frame.width / s, _frame.height / s};
    if (_clips.size() > _frame.clipBase) {
        const PixelRect& clip = _clips.back();
        area = area.intersection({clip.x / s, clip.y / s, clip.width / s, clip.height / s});
    }
    _visible = area;
}

// The flush sends waiting quads to the old target before it is left. The frame keeps just the
// framebuffer's name, so the target must stay alive until `popTarget`.
void Painter::pushTarget(RenderTarget& target, double contentScale, bool clearFirst) {
    flush();
    _frame.visible = _visible;
    _frames.push_back(_frame);
    _frame = Frame{target.framebuffer(),
                   target.width(),
                   target.height(),
                   contentScale > 0 ? contentScale : 1,
                   false,
                   _clips.size(),
                   {}};
    bindFrame();
    if (clearFirst) {
        clear(0, 0);
    }
}

void Painter::popTarget() {
    if (_frames.empty()) {
        throw Error("a render target was popped that was never pushed");
    }
    flush();
    // Drops clips still pushed on the target. This must come before `_frame` is replaced, because
    // the base needed is that of the target being left.
    _clips.resize(_frame.clipBase);
    _frame = _frames.back();
    _frames.pop_back();
    bindFrame();
}

Bitmap Painter::readPixels(int x, int y, int width, int height) {
    flush();
    Bitmap out(width, height);
    out.premultiplied = true;
    // GL's rows count from the bottom of the screen: 20 rows from y = 10 on a height of 600 start
    // at 570.
    const int glY = _frame.screen ? _frame.height - (y + height) : y;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, glY, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    if (_frame.screen) {
        // The screen's rows come bottom first.
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        // Swaps rows in place from both ends; with 5 rows it swaps 0 with 4 and 1 with 3, and the
        // middle one stays.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(out.pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                             out.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                             out.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
        }
    }
    return out;
}

}  // namespace engine
