#pragma once
/// A soft light around the shape of a subtree: its alpha, blurred, grown by a strength and drawn in one colour
/// beneath it. Glowing captions and the highlighted card wear one; one glow may serve several objects in turn.

#include <cstdint>
#include <memory>

#include "engine/display/filters/TargetFilter.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class GlowFilter final : public TargetFilter {
public:
    /// `blur` is the glow's reach beyond the shape, in points; `strength` multiplies the blurred alpha before it
    /// is clamped, so a strong glow stays solid near the shape.
    explicit GlowFilter(std::uint32_t rgb = 0xFFFF00, double alpha = 1, double blur = 8, double strength = 1);

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }
    double alpha() const { return _alpha; }
    void setAlpha(double value) { _alpha = value; }
    double blur() const { return _blur; }
    void setBlur(double points) { _blur = points; }
    double strength() const { return _strength; }
    void setStrength(double value) { _strength = value; }

    void render(DisplayObject& object, Painter& painter, const RenderState& state) override;

private:
    void build();
    /// Sets the spacing and weights of the blur's taps for a pass along one axis of a target.
    void setTaps(double stepU, double stepV, double radiusPixels);

    std::uint32_t _color;
    double _alpha;
    double _blur;
    double _strength;
    std::unique_ptr<ShaderProgram> _spread;  // blurs the alpha along x
    std::unique_ptr<ShaderProgram> _glow;    // blurs along y and colours the glow
    float _step[2] = {0, 0};
    float _weights[7] = {};
};

}  // namespace engine
