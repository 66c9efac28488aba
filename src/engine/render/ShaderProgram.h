#pragma once
/// A GPU program over the painter's vertices: attribute 0 is the position in points, 1 the texture coordinate,
/// 2 the premultiplied colour. Every program gets `u_transform` (points to clip space: xy scale, zw offset) and
/// the texture `u_texture`; a filter's program may declare more uniforms and set them in `onUse`.

#include <functional>
#include <string>

#include "engine/render/GpuResource.h"

namespace engine {

class ShaderProgram final : public GpuResource {
public:
    /// Throws engine::Error with the compiler's log when a stage does not compile or link.
    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;

    /// The program that draws textured, tinted quads.
    static const char* standardVertexSource();
    static const char* standardFragmentSource();

    unsigned name() const { return _name; }
    int uniform(const char* uniformName) const;
    /// Sets `count` values of `components` floats each (1 to 4) to a uniform of this program, which must be the
    /// current one: call it from `onUse`. A name the program lacks is ignored.
    void setUniform(const char* uniformName, const float* values, int components, int count = 1);
    /// A 4x4 matrix, given column by column.
    void setUniformMatrix(const char* uniformName, const float* columns);
    /// Run after the program is made current, before each draw with it.
    std::function<void(ShaderProgram&)> onUse;

    /// The projection last given to this program, so that the painter sets it only when it changes.
    float transform[4] = {0, 0, 0, 0};
    int transformLocation = -1;

    void forget() override;
    void restore() override;

private:
    void build();

    std::string _vertexSource;
    std::string _fragmentSource;
    unsigned _name = 0;
};

}  // namespace engine
