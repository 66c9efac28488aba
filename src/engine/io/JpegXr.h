#pragma once
/// JPEG XR pictures, which keep the big atlases small. The game stores them under ".png" names, so callers tell
/// them apart by content (see ImageFile.h).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/io/Bitmap.h"

namespace engine {

/// As 8-bit RGBA; `premultiplied` is set when the file holds premultiplied colours. Only pictures written by
/// `encodeJpegXr` are read: one without its check sum is damaged. Errors name `name`.
Bitmap decodeJpegXr(std::span<const std::uint8_t> data, const std::string& name);

/// `quality` 1 is lossless; lower values shrink the file. The file ends in a check sum of its bytes, which the
/// reader verifies first, so that a damaged picture is an error naming the file rather than a fault in the codec.
std::vector<std::uint8_t> encodeJpegXr(const Bitmap& bitmap, double quality = 1.0);

}  // namespace engine
