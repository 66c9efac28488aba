/*
 * Converts between PNG bytes and RGBA bitmaps through libpng's simplified API. Both directions
 * work on a `png_image` held in a guard, so a throw at any step still frees it. Reading checks the
 * size in the header before it makes the bitmap; writing first divides alpha out of premultiplied
 * colours, because PNG stores them straight.
 */
#include "engine/io/Png.h"

#include <algorithm>

#include <png.h>

#include "engine/core/Error.h"
#include "engine/io/ImageLimits.h"

namespace engine {

namespace {

/// Releases libpng's state on every way out.
struct PngImage {
    png_image image{};
    // libpng compares the version when an operation begins, so it is set before any call; the
    // other fields must start at zero.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
};

Bitmap straightened(const Bitmap& bitmap) {
    Bitmap copy = bitmap;
    for (std::size_t i = 0; i + 3 < copy.pixels.size(); i += 4) {
        std::uint8_t alpha = copy.pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Colour 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128; adding half of alpha
            // rounds to nearest. A colour above its alpha would pass 255 and is capped, and alpha
            // 0 gives 0 instead of a division by zero.
            copy.pixels[i + c] =
                alpha == 0 ? 0
                           : static_cast<std::uint8_t>(std::min(255, (copy.pixels[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    copy.premultiplied = false;
    return copy;
}

}  // namespace

Bitmap decodePng(std::span<const std::uint8_t> data, const std::string& name) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, data.data(), data.size())) {
        throw FileError(name, std::string("not a readable PNG: ") + png.image.message);
    }
    if (png.image.width == 0 || png.image.height == 0 || png.image.width > MAX_IMAGE_SIDE ||
        png.image.height > MAX_IMAGE_SIDE) {
        throw FileError(name, "a PNG of " + std::to_string(png.image.width) + "x" + std::to_string(png.image.height));
    }
    png.image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.image.width), static_cast<int>(png.image.height));
    // A row stride of 0 means rows packed without gaps, width * 4 bytes each.
    if (!png_image_finish_read(&png.image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        throw FileError(name, std::string("damaged PNG: ") + png.image.message);
    }
    return bitmap;
}

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
    if (bitmap.empty() || bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        throw Error("cannot encode an empty or inconsistent bitmap as PNG");
    }
    Bitmap straight;
    const Bitmap* chosen = &bitmap;
    if (bitmap.premultiplied) {
        straight = straightened(bitmap);
        chosen = &straight;
    }
    const Bitmap& source = *chosen;
    PngImage png;
    png.image.width = static_cast<png_uint_32>(source.width);
    png.image.height = static_cast<png_uint_32>(source.height);
    png.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This call only reports the size needed; the next one fills a buffer of that size.
    if (!png_image_write_get_memory_size(png.image, size, 0, source.pixels.data(), 0, nullptr)) {
        throw Error(std::string("cannot encode PNG: ") + png.image.message);
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, source.pixels.data(), 0, nullptr)) {
        throw Error(std::string("cannot encode PNG: ") + png.image.message);
    }
    out.resize(size);
    return out;
}

}  // namespace engine
