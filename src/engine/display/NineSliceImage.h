#pragma once
/// A panel picture that stretches without smearing its border: the texture is cut by a grid into nine pieces;
/// the corners keep their size, the edges stretch along one axis and the middle along both. Its width and height
/// set the panel's size rather than scaling it.

#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Texture.h"

namespace engine {

class NineSliceImage : public Quad {
public:
    /// `grid` is the stretching middle piece, in the texture's points.
    NineSliceImage(std::shared_ptr<Texture> texture, const Rect& grid);

    const Rect& grid() const { return _grid; }
    void setGrid(const Rect& grid) { _grid = grid; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing value) { _smoothing = value; }

    void setWidth(double value) override;
    void setHeight(double value) override;

    void render(Painter& painter, const RenderState& state) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _grid;
    Smoothing _smoothing;
};

}  // namespace engine
