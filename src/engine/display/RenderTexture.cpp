/*
 * Wraps an offscreen target and a texture that shows it, so drawn objects can be used as a
 * picture. Each operation pushes the target, works on it and pops it again, which returns the
 * painter to what it was drawing on before.
 */
#include "engine/display/RenderTexture.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Vertex.h"

namespace engine {

RenderTexture::RenderTexture(double width, double height, double scale)
    : _width(width), _height(height), _scale(scale) {
    // Rounds up so a partial pixel still has room: 10.2 points at scale 2 need 21 pixels. The
    // texture then measures 10.5 points, while width() still answers 10.2.
    const auto pixels = [scale](double points) { return static_cast<int>(toInt(std::ceil(points * scale))); };
    if (!(scale > 0) || pixels(width) <= 0 || pixels(height) <= 0) {
        throw Error("a render texture needs a positive size and scale");
    }
    _target = std::make_unique<RenderTarget>(pixels(width), pixels(height));
    _texture = Texture::fromGl(_target->texture(), scale);
}

void RenderTexture::draw(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha) {
    painter.pushTarget(*_target, _scale, false);
    // No parent supplies a blend mode here, so Auto becomes Normal.
    const BlendMode blend = object.blendMode() == BlendMode::Auto ? BlendMode::Normal : object.blendMode();
    // Both alphas multiply: 0.5 for the call and 0.5 on the object draw at 0.25.
    object.draw(painter, {matrix, drawnAlpha(alpha) * drawnAlpha(object.alpha()), blend});
    painter.popTarget();
}

void RenderTexture::draw(Painter& painter, DisplayObject& object) {
    draw(painter, object, object.transformationMatrix());
}

void RenderTexture::clear(Painter& painter, std::uint32_t rgb, double alpha) {
    painter.pushTarget(*_target, _scale, false);
    painter.clear(rgb, alpha);
    painter.popTarget();
}

Bitmap RenderTexture::toBitmap(Painter& painter) {
    painter.pushTarget(*_target, _scale, false);
    // Must read before popTarget, while this target is current.
    Bitmap pixels = painter.readPixels(0, 0, _target->width(), _target->height());
    painter.popTarget();
    return pixels;
}

}  // namespace engine
