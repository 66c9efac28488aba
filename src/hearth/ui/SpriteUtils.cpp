/*
 * Fills flat shapes pixel by pixel on the CPU and takes snapshots of display objects through the
 * GPU. Each shape call hands a test to one shared loop, which colours the pixels that pass and
 * leaves the others as the new bitmap had them. The snapshot goes through an offscreen texture
 * that is read back into a bitmap.
 */
#include "hearth/ui/SpriteUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/RenderTexture.h"

namespace hearth {
namespace {

constexpr double OUTLINE_BORDER = 0.05;  // of the size, on each side
constexpr double RING_HOLE = 0.9;        // of the radius

/// Fills every pixel whose centre `inside` accepts.
template <class Inside>
engine::Bitmap paint(int width, int height, std::uint32_t color, double alpha, Inside inside) {
    // A negative size becomes 0, so the loops below do not run.
    engine::Bitmap bitmap(std::max(0, width), std::max(0, height));
    // The clamp keeps the result within a byte, and the added half rounds to nearest: alpha 0.5
    // gives 128.
    const auto opacity = static_cast<std::uint8_t>(engine::toInt(engine::clamp(alpha, 0, 1) * 255 + 0.5));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!inside(x + 0.5, y + 0.5)) {
                continue;
            }
            std::uint8_t* pixel = bitmap.at(x, y);
            pixel[0] = static_cast<std::uint8_t>((color >> 16) & 0xFF);
            pixel[1] = static_cast<std::uint8_t>((color >> 8) & 0xFF);
            pixel[2] = static_cast<std::uint8_t>(color & 0xFF);
            pixel[3] = opacity;
        }
    }
    return bitmap;
}

}  // namespace

engine::Bitmap SpriteUtils::getUnderlay(std::uint32_t color, double alpha, int width, int height) {
    return getRect(color, width, height, alpha, false);
}

engine::Bitmap SpriteUtils::getRect(std::uint32_t color, int width, int height, double alpha, bool outline) {
    // At 100 by 100 the hole spans 5 to 95 both ways. It is ignored unless `outline` is set.
    const engine::Rect hole{OUTLINE_BORDER * width, OUTLINE_BORDER * height, (1 - 2 * OUTLINE_BORDER) * width,
                            (1 - 2 * OUTLINE_BORDER) * height};
    return paint(width, height, color, alpha, [&](double x, double y) { return !outline || !hole.contains({x, y}); });
}

engine::Bitmap SpriteUtils::getCircle(std::uint32_t color, double alpha, int radius, bool outline) {
    const double r = radius;
    return paint(2 * radius, 2 * radius, color, alpha, [&](double x, double y) {
        const double distance = std::hypot(x - r, y - r);
        // With radius 10 the ring keeps distances above 9 and up to 10.
        return distance <= r && (!outline || distance > RING_HOLE * r);
    });
}

engine::Bitmap SpriteUtils::draw(engine::Painter& painter, engine::DisplayObject& target, int padding) {
    const engine::Rect bounds = target.boundsIn(engine::Matrix{});
    // Rounded up so that a fractional edge is not cut off: a width of 10.2 with padding 1 gives
    // 13.
    const double width = std::ceil(bounds.width) + 2 * padding;
    const double height = std::ceil(bounds.height) + 2 * padding;
    // An empty target without padding would otherwise ask for a texture of size 0.
    engine::RenderTexture canvas(std::max(1.0, width), std::max(1.0, height));
    canvas.clear(painter);
    canvas.draw(painter, target, engine::Matrix::translation(padding - bounds.x, padding - bounds.y));
    return canvas.toBitmap(painter);
}

}  // namespace hearth
