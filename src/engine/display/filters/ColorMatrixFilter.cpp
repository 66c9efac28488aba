/*
 * Captures a subtree into a target, then draws that target through a shader that applies the
 * colour matrix. The adjust methods only fold another matrix into the stored one, and render
 * converts the result to the floats the shader takes. Nothing is clamped until the shader runs, so
 * chained adjustments keep values beyond 0 to 1.
 */
#include "engine/display/filters/ColorMatrixFilter.h"

#include "engine/display/DisplayObject.h"

namespace engine {
namespace {

// How much each channel adds to the grey a person sees.
constexpr double LUMA_RED = 0.299;
constexpr double LUMA_GREEN = 0.587;
constexpr double LUMA_BLUE = 0.114;

// Divides out alpha before the matrix and multiplies it back after clamping. The test on alpha
// avoids dividing by zero, and the object's fade comes last, so it does not alter the recolouring.
constexpr const char* FRAGMENT = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform mat4 u_matrix;
uniform vec4 u_offset;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    if (c.a > 0.0) {
        c.rgb /= c.a;
    }
    c = clamp(u_matrix * c + u_offset, 0.0, 1.0);
    gl_FragColor = vec4(c.rgb * c.a, c.a) * v_color.a;
}
)";

}  // namespace

void ColorMatrixFilter::concat(const ColorMatrix& other) {
    ColorMatrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The offset column acts as if multiplied by a constant 1. Brightness 0.1 followed by
            // contrast 1 gives 2 * 0.1 - 0.5 = -0.3; the reverse order gives -0.4.
            double sum = col == 4 ? other[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) {
                sum += other[row * 5 + k] * _matrix[k * 5 + col];
            }
            out[row * 5 + col] = sum;
        }
    }
    _matrix = out;
}

void ColorMatrixFilter::adjustBrightness(double value) {
    concat({1, 0, 0, 0, value, 0, 1, 0, 0, value, 0, 0, 1, 0, value, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(double value) {
    const double s = 1 + value;
    // The luma weights add up to 1, so each colour row does too and greys stay put. At -1, s is 0
    // and all three rows become the same grey.
    const double r = (1 - s) * LUMA_RED;
    const double g = (1 - s) * LUMA_GREEN;
    const double b = (1 - s) * LUMA_BLUE;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(double value) {
    const double s = 1 + value;
    // This offset holds 0.5 in place: with value 1, 0.75 becomes 1 and 0.25 becomes 0.
    const double o = 0.5 * (1 - s);
    concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
    Area area;
    if (!place(object, painter, state, padding(), area)) {
        return;
    }
    if (!_program) {
        _program = std::make_unique<ShaderProgram>(ShaderProgram::standardVertexSource(), FRAGMENT);
        // The callback reads the member arrays whenever it runs, so later matrix changes need no
        // new program.
        _program->onUse = [this](ShaderProgram& program) {
            program.setUniformMatrix("u_matrix", _columns);
            program.setUniform("u_offset", _offsets, 4);
        };
    }
    RenderTarget& plain = target(0, area.width, area.height);
    capture(object, painter, state, area, plain);
    // Capturing sent whatever this program had waiting, so its uniforms may change now.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // GLSL matrices are stored by column, so row 0, column 1 goes to index 4.
            _columns[col * 4 + row] = static_cast<float>(_matrix[row * 5 + col]);
        }
        _offsets[row] = static_cast<float>(_matrix[row * 5 + 4]);
    }
    drawTarget(painter, plain, area.points, area.width, area.height, state.blend, state.alpha, _program.get());
}

}  // namespace engine
