#pragma once
/// Decodes a picture file of any of the game's kinds, told apart by its first bytes and never by its name: the
/// game keeps JPEG XR data under ".png" names.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/io/Bitmap.h"

namespace engine {

enum class ImageFormat { Unknown, Png, JpegXr, Ktx };

ImageFormat imageFormatOf(std::span<const std::uint8_t> data);

/// A PNG, JPEG XR or KTX picture as a bitmap; a KTX picture is decoded on the processor. Errors name `name`.
Bitmap decodeImage(std::span<const std::uint8_t> data, const std::string& name);
Bitmap readImageFile(const std::filesystem::path& path);

}  // namespace engine
