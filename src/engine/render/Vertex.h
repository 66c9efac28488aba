#pragma once
/// One corner of a drawn quad as the GPU takes it: position in points, texture coordinates, and a colour already
/// multiplied by alpha.

#include <cstdint>

namespace engine {

/// An alpha as drawn: clamped to 0..1, and 0 for NaN (an unset alpha draws nothing).
inline double drawnAlpha(double alpha) {
    return alpha > 0 ? (alpha < 1 ? alpha : 1) : 0;
}

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Sets the colour from 0xRRGGBB and an alpha, clamped to 0..1 here, where it is drawn.
    void setColor(std::uint32_t rgb, double alpha) {
        const double k = drawnAlpha(alpha);
        r = static_cast<std::uint8_t>(((rgb >> 16) & 0xFF) * k + 0.5);
        g = static_cast<std::uint8_t>(((rgb >> 8) & 0xFF) * k + 0.5);
        b = static_cast<std::uint8_t>((rgb & 0xFF) * k + 0.5);
        a = static_cast<std::uint8_t>(k * 255.0 + 0.5);
    }
};

static_assert(sizeof(Vertex) == 20, "the vertex layout is packed for the GPU");

}  // namespace engine
