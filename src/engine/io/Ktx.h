#pragma once
/// Compressed textures in KTX (version 1) files: BC3 (DXT5) blocks with their mipmaps, uploaded as they are where
/// the GPU takes BC3 and decoded to pixels on the processor where it does not.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/io/Bitmap.h"

namespace engine {

/// Errors name `name`; every level's size is checked against the picture's size and the data.
CompressedImage readKtx(std::span<const std::uint8_t> data, const std::string& name);
std::vector<std::uint8_t> writeKtx(const CompressedImage& image);

/// The picture's mipmap level `level` (0 is the largest) as straight RGBA.
Bitmap decodeBc3(const CompressedImage& image, int level = 0);
/// Compresses a straight-alpha bitmap, with every mipmap level down to 1x1 when `mipmaps` is set (for the baker).
CompressedImage compressBc3(const Bitmap& bitmap, bool mipmaps);

/// The bytes of one level of BC3 blocks for a picture of that size.
std::size_t bc3LevelSize(int width, int height);

}  // namespace engine
