#pragma once
/// What every reader's fuzz target shares: the input as bytes or text, and a scratch file for the readers that
/// take a path. A reader may refuse an input only with the engine's error; anything else escapes and counts as a
/// fault.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include <unistd.h>

namespace fuzz {

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A file of this process holding the input, named with `extension`; written anew for every input.
inline std::filesystem::path scratchFile(const std::uint8_t* data, std::size_t size, const std::string& extension) {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("reader-input-" + std::to_string(getpid()) + extension);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz
