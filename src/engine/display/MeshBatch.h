#pragma once
/// Many quads of one texture drawn as one object: the letters of a text field, the particles of an emitter.
/// Once `reserve`d, refilling it every frame allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

class MeshBatch : public DisplayObject {
public:
    /// Without a texture the quads are plain colour.
    explicit MeshBatch(std::shared_ptr<Texture> texture = nullptr);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing value) { _smoothing = value; }

    void clear();
    void reserve(int quads);
    int numQuads() const { return static_cast<int>(_vertices.size() / 4); }

    /// A rectangle at x, y (its top-left corner) of w by h, turned by `rotation` radians about its centre, showing
    /// `uv` of the texture (in its 0..1 space), in 0xRRGGBB and alpha.
    void addQuad(double x, double y, double width, double height, double rotation, const Rect& uv,
                 std::uint32_t rgb = 0xFFFFFF, double alpha = 1);
    /// Corners given in this object's points: top-left, top-right, bottom-left, bottom-right.
    void addQuad(const Point (&corners)[4], const Rect& uv, std::uint32_t rgb = 0xFFFFFF, double alpha = 1);

    Rect boundsIn(const Matrix& toTarget) const override;
    void render(Painter& painter, const RenderState& state) override;

private:
    std::shared_ptr<Texture> _texture;
    Smoothing _smoothing = Smoothing::Bilinear;
    /// Corners in this object's points with root texture coordinates and colours at full alpha of the object.
    std::vector<Vertex> _vertices;
};

}  // namespace engine
