#pragma once
/// Recolours a subtree through a 4 x 5 matrix: each of red, green, blue and alpha becomes a weighted sum of the
/// four plus an offset. It greys out locked cards, darkens locked art and brightens a pressed button. Colours go
/// through the matrix straight (not premultiplied), in the range 0 to 1.

#include <array>
#include <memory>

#include "engine/display/filters/TargetFilter.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// Row by row: red, green, blue, alpha; in each row the weights of red, green, blue and alpha, then the offset
/// (0 to 1, a full channel being 1).
using ColorMatrix = std::array<double, 20>;

class ColorMatrixFilter final : public TargetFilter {
public:
    static constexpr ColorMatrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const ColorMatrix& matrix = IDENTITY) : _matrix(matrix) {}

    const ColorMatrix& matrix() const { return _matrix; }
    void setMatrix(const ColorMatrix& value) { _matrix = value; }
    void reset() { _matrix = IDENTITY; }
    /// Applies `other` after the current matrix.
    void concat(const ColorMatrix& other);

    /// Adds `value` to red, green and blue: -1 gives a black silhouette, 1 white.
    void adjustBrightness(double value);
    /// -1 gives grey, 0 leaves the colours, 1 doubles how far they stand from grey.
    void adjustSaturation(double value);
    /// Stretches the colours away from mid-grey (positive) or toward it (negative, -1 gives flat grey).
    void adjustContrast(double value);

    void render(DisplayObject& object, Painter& painter, const RenderState& state) override;

private:
    ColorMatrix _matrix;
    std::unique_ptr<ShaderProgram> _program;
    float _columns[16] = {};
    float _offsets[4] = {};
};

}  // namespace engine
