#pragma once
/// A picture in memory: 8-bit RGBA pixels, rows from the top. Decoders make them, textures upload them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes.
    std::vector<std::uint8_t> pixels;
    /// Whether the colour channels are already multiplied by alpha.
    bool premultiplied = false;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    /// Multiplies the colour channels by alpha, once.
    void premultiply() {
        if (premultiplied) {
            return;
        }
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
            }
        }
        premultiplied = true;
    }
    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// A GPU-compressed picture as stored: block data for each mipmap level, largest first.
struct CompressedImage {
    enum class Format { Bc3 };
    Format format = Format::Bc3;
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> levels;
};

}  // namespace engine
