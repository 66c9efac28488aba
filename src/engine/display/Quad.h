#pragma once
/// A rectangle of colour, its top-left corner at the origin. Each corner may have its own colour, which the GPU
/// blends across it.

#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Smoothing.h"

namespace engine {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    /// 0xRRGGBB of the top-left corner.
    std::uint32_t color() const { return _colors[0]; }
    /// Every corner.
    void setColor(std::uint32_t rgb);
    /// Corners 0 to 3: top-left, top-right, bottom-left, bottom-right.
    std::uint32_t vertexColor(int corner) const { return _colors[corner & 3]; }
    void setVertexColor(int corner, std::uint32_t rgb) { _colors[corner & 3] = rgb; }

    /// The unscaled size.
    double quadWidth() const { return _width; }
    double quadHeight() const { return _height; }
    void setQuadSize(double width, double height);

    Rect boundsIn(const Matrix& toTarget) const override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    /// Draws `area` of this object's points with the four texture coordinates (corner order as for colours),
    /// unless it falls outside what the painter can show.
    void drawQuad(Painter& painter, const RenderState& state, const GlTexture& texture, Smoothing smoothing,
                  const Rect& area, const Point (&uv)[4]) const;

private:
    double _width;
    double _height;
    std::uint32_t _colors[4];
};

}  // namespace engine
