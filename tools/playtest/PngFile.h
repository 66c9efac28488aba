#pragma once
/// Writes a picture as a PNG file, 8-bit RGBA, for shots.

#include <filesystem>

#include "engine/io/Bitmap.h"

namespace playtest {

/// Throws engine::FileError when the file cannot be written.
void writePng(const std::filesystem::path& path, const engine::Bitmap& picture);

}  // namespace playtest
