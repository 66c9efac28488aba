#include "engine/display/filters/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

constexpr int TAPS = 6;              // samples on each side of the centre, in every blur pass
constexpr double PADDING_SLACK = 2;  // points beyond the blur's reach, for the rounding of the target

/// The blur along one axis; `FINISH` turns the blurred alpha into a pixel.
std::string blurSource(const char* finish) {
    return std::string(R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec2 u_step;
uniform float u_weights[7];
uniform vec4 u_glow;
uniform float u_strength;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    float a = texture2D(u_texture, v_texCoord).a * u_weights[0];
    for (int i = 1; i < 7; ++i) {
        vec2 offset = u_step * float(i);
        a += (texture2D(u_texture, v_texCoord + offset).a + texture2D(u_texture, v_texCoord - offset).a) * u_weights[i];
    }
)") + finish +
           "\n}\n";
}

}  // namespace

GlowFilter::GlowFilter(std::uint32_t rgb, double alpha, double blur, double strength)
    : _color(rgb), _alpha(alpha), _blur(blur), _strength(strength) {}

void GlowFilter::build() {
    _spread = std::make_unique<ShaderProgram>(ShaderProgram::standardVertexSource(),
                                              blurSource("    gl_FragColor = vec4(a);"));
    _glow = std::make_unique<ShaderProgram>(ShaderProgram::standardVertexSource(), blurSource(R"(
    a = clamp(a * u_strength, 0.0, 1.0) * u_glow.a;
    gl_FragColor = vec4(u_glow.rgb * a, a) * v_color.a;)"));
    _spread->onUse = [this](ShaderProgram& program) {
        program.setUniform("u_step", _step, 2);
        program.setUniform("u_weights", _weights, 1, 7);
    };
    _glow->onUse = [this](ShaderProgram& program) {
        program.setUniform("u_step", _step, 2);
        program.setUniform("u_weights", _weights, 1, 7);
        const float glow[4] = {static_cast<float>(((_color >> 16) & 0xFF) / 255.0),
                               static_cast<float>(((_color >> 8) & 0xFF) / 255.0),
                               static_cast<float>((_color & 0xFF) / 255.0), static_cast<float>(drawnAlpha(_alpha))};
        program.setUniform("u_glow", glow, 4);
        const auto strength = static_cast<float>(_strength > 0 ? _strength : 0);
        program.setUniform("u_strength", &strength, 1);
    };
}

void GlowFilter::setTaps(double stepU, double stepV, double radiusPixels) {
    // A Gaussian whose taps reach the radius; sigma is half of it, so the edge of the glow fades to nothing.
    const double spacing = radiusPixels / TAPS;
    const double sigma = std::max(radiusPixels / 2, 1e-3);
    double total = 0;
    double weights[TAPS + 1];
    for (int i = 0; i <= TAPS; ++i) {
        const double d = i * spacing;
        weights[i] = std::exp(-d * d / (2 * sigma * sigma));
        total += i == 0 ? weights[i] : 2 * weights[i];
    }
    for (int i = 0; i <= TAPS; ++i) {
        _weights[i] = static_cast<float>(weights[i] / total);
    }
    _step[0] = static_cast<float>(stepU * spacing);
    _step[1] = static_cast<float>(stepV * spacing);
}

void GlowFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
    const double blur = _blur > 0 ? _blur : 0;
    Area area;
    if (!place(object, painter, state, std::isnan(padding()) ? blur + PADDING_SLACK : padding(), area)) {
        return;
    }
    if (!_spread || _spread->name() == 0) {
        build();
    }
    RenderTarget& shape = target(0, area.width, area.height);
    RenderTarget& spread = target(1, area.width, area.height);
    capture(object, painter, state, area, shape);

    const double radius = blur * area.scale;
    const Rect local{0, 0, area.points.width, area.points.height};
    painter.pushTarget(spread, area.scale);
    setTaps(1.0 / shape.width(), 0, radius);
    drawTarget(painter, shape, local, area.width, area.height, BlendMode::None, 1, _spread.get());
    painter.popTarget();  // sends the pass, so the taps may change

    // The glow and the shape over it come together first, so that the object's alpha fades them as one.
    RenderTarget& lit = target(2, area.width, area.height);
    painter.pushTarget(lit, area.scale);
    setTaps(0, 1.0 / spread.height(), radius);
    drawTarget(painter, spread, local, area.width, area.height, BlendMode::None, 1, _glow.get());
    painter.flush();
    drawTarget(painter, shape, local, area.width, area.height, BlendMode::Normal, 1);
    painter.popTarget();
    drawTarget(painter, lit, area.points, area.width, area.height, state.blend, state.alpha);
}

}  // namespace engine
