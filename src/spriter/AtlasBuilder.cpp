/*
 * Packs pictures one by one into a single bitmap and describes the result as XML. For each picture
 * buildAtlas() finds the part to keep, asks the packer for a place with padding, copies the scaled
 * pixels there and records a region, and at the end it turns the regions into the description.
 * Places and sizes stay fractional in the regions, while the drawing rounds them to whole pixels.
 * Since places are asked for in list order, the order of the pictures shapes the layout.
 */
#include "spriter/AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "spriter/MaxRectPacker.h"

namespace spriter {

namespace {

constexpr std::string_view PICTURE_EXTENSION = ".png";
constexpr int ALPHA = 3;  // the alpha byte of a pixel

/// The smallest rectangle that holds every pixel that is not fully transparent; empty for an empty picture.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Starts from an inside-out rectangle, so the first visible pixel sets all four sides. `right` and
// `bottom` are inclusive, hence the + 1: visible columns 3 to 5 give left 3 and width 3.
Bounds opaqueBounds(const engine::Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[ALPHA] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

/// Draws the source's part `from` scaled into the atlas at (x, y), nearest pixel; with `extrude`, the border
/// pixels are repeated `padding` pixels outwards.
void draw(engine::Bitmap& atlas, const engine::Bitmap& source, const Bounds& from, double x, double y, double scale,
          int padding, bool extrude) {
    // Sizes round up and the corner rounds down, so a part 5 pixels wide at scale 0.5 covers 3
    // columns from floor(x), although its region is 2.5 wide.
    const int width = static_cast<int>(engine::toInt(std::ceil(from.width * scale)));
    const int height = static_cast<int>(engine::toInt(std::ceil(from.height * scale)));
    const int left = static_cast<int>(engine::toInt(std::floor(x)));
    const int top = static_cast<int>(engine::toInt(std::floor(y)));
    const int margin = extrude ? padding : 0;
    for (int dy = -margin; dy < height + margin; ++dy) {
        const int ty = top + dy;
        if (ty < 0 || ty >= atlas.height) {
            continue;
        }
        // Clamping picks the row for the margin as well as for the inside. With 5 source rows,
        // scale 0.5 and an extruded padding of 2, target rows 0, 1, 2 take source rows 0, 2, 4,
        // rows -2 and -1 take row 0, and rows 3 and 4 take row 4. The part must have at least one
        // row, or the clamp range would be upside down.
        const int sy = from.top + std::clamp(static_cast<int>(engine::toInt(dy / scale)), 0, from.height - 1);
        for (int dx = -margin; dx < width + margin; ++dx) {
            const int tx = left + dx;
            if (tx < 0 || tx >= atlas.width) {
                continue;
            }
            const int sx = from.left + std::clamp(static_cast<int>(engine::toInt(dx / scale)), 0, from.width - 1);
            std::memcpy(atlas.at(tx, ty), source.at(sx, sy), 4);
        }
    }
}

/// Shortest form, whole numbers without a point, and never "-0".
std::string number(double value) {
    // Adding 0.0 turns -0.0 into 0.0 and leaves other values as they are.
    return fmt::format("{}", value + 0.0);
}

}  // namespace

std::string regionName(std::string fileName) {
    if (!fileName.empty() && fileName.front() == '/') {
        fileName.erase(0, 1);
    }
    // The extension is matched as written, so "ARM.PNG" keeps its ending.
    if (fileName.ends_with(PICTURE_EXTENSION)) {
        fileName.resize(fileName.size() - PICTURE_EXTENSION.size());
    }
    return fileName;
}

Atlas buildAtlas(const std::vector<NamedBitmap>& pictures, const AtlasOptions& options) {
    const engine::Ms start = engine::clock().now();
    Atlas atlas;
    atlas.picture = engine::Bitmap(options.width, options.height);
    MaxRectPacker packer(options.width, options.height);
    const double pad = options.padding;
    for (const NamedBitmap& picture : pictures) {
        const engine::Bitmap& bitmap = picture.bitmap;
        Bounds bounds{0, 0, bitmap.width, bitmap.height};
        if (options.trim) {
            bounds = opaqueBounds(bitmap);
            if (bounds.width == 0) {
                // Nothing shows: keep one pixel, so that the name still finds a region of the right frame.
                bounds = {0, 0, std::min(bitmap.width, 1), std::min(bitmap.height, 1)};
            }
        }
        const double width = bounds.width * options.scale;
        const double height = bounds.height * options.scale;
        // The padding is asked for on both sides: a 10 by 10 picture at scale 1 with padding 2
        // needs 14 by 14, and a place at (0, 0) puts its pixels at (2, 2).
        std::optional<Rect> place = packer.quickInsert(width + 2 * pad, height + 2 * pad);
        // An empty picture is left out too, because draw() needs at least one pixel to copy.
        if (!place || bounds.width == 0 || bounds.height == 0) {
            engine::log("Texture Limit Exceeded");
            atlas.leftOut.push_back(picture.name);
            continue;
        }
        const double x = place->x + pad;
        const double y = place->y + pad;
        draw(atlas.picture, bitmap, bounds, x, y, options.scale, options.padding, options.extrude);
        // With trimming, a picture 100 wide whose first visible column is 10 gets frameX -5 and
        // frameWidth 50 at scale 0.5, which tells where the cut part lay in the whole. Without it
        // the frame equals the region.
        atlas.regions.push_back({
            .name = regionName(picture.name),
            .x = x,
            .y = y,
            .width = width,
            .height = height,
            .frameX = options.trim ? -bounds.left * options.scale : 0,
            .frameY = options.trim ? -bounds.top * options.scale : 0,
            .frameWidth = options.trim ? bitmap.width * options.scale : width,
            .frameHeight = options.trim ? bitmap.height * options.scale : height,
        });
    }
    atlas.description = describeAtlas(atlas.regions);
    atlas.packTime = (engine::clock().now() - start).count();
    return atlas;
}

std::string describeAtlas(const std::vector<AtlasRegion>& regions, const std::string& imagePath) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (const AtlasRegion& region : regions) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = region.name.c_str();
        for (const auto& [name, value] : {std::pair{"x", region.x},
                                          {"y", region.y},
                                          {"width", region.width},
                                          {"height", region.height},
                                          {"frameX", region.frameX},
                                          {"frameY", region.frameY},
                                          {"frameWidth", region.frameWidth},
                                          {"frameHeight", region.frameHeight}}) {
            node.append_attribute(name) = number(value).c_str();
        }
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace spriter
