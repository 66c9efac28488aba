// A filter draws its object's subtree into a render target, then draws that with its own program. This one swaps
// red and green, which shows the target is sized, placed and drawn through the program.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Filter.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

// Keeps its program and render target between frames, so one instance holds GPU resources and a
// count of its renders.
class SwapFilter : public Filter {
public:
    void render(DisplayObject& object, Painter& painter, const RenderState& state) override {
        // Built on the first render, when a GL context is sure to be current.
        if (!program) {
            program = std::make_unique<ShaderProgram>(ShaderProgram::standardVertexSource(), R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord).grba * v_color; }
)");
        }
        const Rect bounds = object.boundsIn(state.matrix);
        const double scale = painter.contentScale();
        // Rounded up so that a fractional edge still fits in the target. The target is replaced
        // only when this size changes.
        const int w = static_cast<int>(std::ceil(bounds.width * scale));
        const int h = static_cast<int>(std::ceil(bounds.height * scale));
        if (!target || target->width() != w || target->height() != h) {
            target = std::make_unique<RenderTarget>(w, h);
        }
        painter.pushTarget(*target, scale);
        drawPlain(object, painter,
                  {state.matrix.then(Matrix::translation(-bounds.x, -bounds.y)), 1, BlendMode::Normal});
        // Must come before the quad is appended, so that the quad goes to the outer target and not
        // into the texture it reads.
        painter.popTarget();
        Vertex* v = painter.appendQuads(*target->texture(), Smoothing::None, state.blend, 1, program.get());
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of the index picks right over left and bit 1 picks bottom over top, so vertex
            // 2 is the bottom left with texture coordinates (0, 1).
            v[i].x = static_cast<float>(i & 1 ? bounds.right() : bounds.x);
            v[i].y = static_cast<float>(i & 2 ? bounds.bottom() : bounds.y);
            v[i].u = static_cast<float>(i & 1);
            v[i].v = static_cast<float>(i >> 1);
            v[i].setColor(0xFFFFFF, state.alpha);
        }
        ++renders;
    }
    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<RenderTarget> target;
    int renders = 0;
};

using FilterTest = GlFixture;

TEST_F(FilterTest, DrawsTheSubtreeThroughItsOwnProgram) {
    auto stage = make<Stage>(WIDTH, HEIGHT);
    auto group = make<Sprite>();
    auto red = make<Quad>(8, 8, 0xFF0000);
    auto blue = make<Quad>(8, 8, 0x0000FF);
    stage->mainRoot().addChild(group);
    group->addChild(red);
    group->addChild(blue);
    blue->setX(8);
    group->setPosition(10, 20);
    auto filter = std::make_shared<SwapFilter>();
    group->setFilter(filter);
    // Shows that the filter's program and target do not leak into what is drawn next.
    auto after = make<Quad>(4, 4, 0xFF0000);  // drawn after the filter, unfiltered
    stage->mainRoot().addChild(after);
    stage->render(*painter);
    EXPECT_EQ(filter->renders, 1);
    // The group starts at (10, 20), so the red quad covers x 10 to 17 and turns green. The blue
    // one follows from 18 and stays blue, as the swap leaves that channel alone.
    expectNear(pixel(12, 22), {0, 255, 0, 255});
    expectNear(pixel(20, 22), {0, 0, 255, 255});
    EXPECT_EQ(pixel(9, 22).g, 0);
    expectNear(pixel(1, 1), {255, 0, 0, 255});
}

}  // namespace
}  // namespace engine
