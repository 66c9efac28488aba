#pragma once
/// Compression of byte buffers in the zlib format (a two-byte header, deflate data and a checksum), as the data
/// caches are stored.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// Damaged or oversized compressed data; the caller adds the file's name.
class ZlibError : public Error {
public:
    using Error::Error;
};

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data);

/// Throws ZlibError on damage, on truncation, and when the output would pass `maxSize` bytes.
std::vector<std::uint8_t> zlibUncompress(std::span<const std::uint8_t> data, std::size_t maxSize);

}  // namespace engine
