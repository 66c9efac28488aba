#pragma once
/// Pictures drawn by the program itself rather than by an artist: solid swatches, boxes and rings for the
/// developer hit-box overlay, and snapshots of display objects. Each gives a bitmap, from which callers make
/// textures.

#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Painter.h"

namespace hearth {

class SpriteUtils {
public:
    SpriteUtils() = delete;

    /// A rectangle filled with the colour (0xRRGGBB) at that opacity.
    static engine::Bitmap getUnderlay(std::uint32_t color = 0, double alpha = 0.5, int width = 10, int height = 10);
    /// The same; with `outline` only a frame 5% of the size wide on each side is filled.
    static engine::Bitmap getRect(std::uint32_t color = 0, int width = 100, int height = 100, double alpha = 1,
                                  bool outline = false);
    /// A filled circle of that radius centred in a square of twice the radius; with `outline` a ring whose hole
    /// has 0.9 of the radius.
    static engine::Bitmap getCircle(std::uint32_t color = 0, double alpha = 1, int radius = 10, bool outline = false);
    /// The target as it looks, over its bounds in its own space grown by `padding` on every side; the bounds'
    /// corner lands at (padding, padding). Needs the GPU.
    static engine::Bitmap draw(engine::Painter& painter, engine::DisplayObject& target, int padding = 1);
};

}  // namespace hearth
