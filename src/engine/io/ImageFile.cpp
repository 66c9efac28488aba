/*
 * Compares the leading bytes of a buffer with a small table and hands the whole buffer to the
 * decoder of the kind that matched. Reading from disk puts a file read in front, with the path as
 * the name that errors carry.
 */
#include "engine/io/ImageFile.h"

#include <algorithm>
#include <array>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/JpegXr.h"
#include "engine/io/Ktx.h"
#include "engine/io/Png.h"

namespace engine {

namespace {

struct Signature {
    ImageFormat format;
    std::array<std::uint8_t, 8> bytes;
    // How many of the eight bytes are compared; the rest is zero filler.
    std::size_t length;
};

const Signature SIGNATURES[] = {
    {ImageFormat::Png, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, 8},
    {ImageFormat::JpegXr, {'I', 'I', 0xBC}, 3},  // then a version byte
    {ImageFormat::Ktx, {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB}, 8},
};

}  // namespace

ImageFormat imageFormatOf(std::span<const std::uint8_t> data) {
    for (const Signature& signature : SIGNATURES) {
        // The size test must come first, or a buffer shorter than the signature would be read past
        // its end.
        if (data.size() >= signature.length &&
            std::equal(signature.bytes.begin(), signature.bytes.begin() + signature.length, data.begin())) {
            return signature.format;
        }
    }
    return ImageFormat::Unknown;
}

Bitmap decodeImage(std::span<const std::uint8_t> data, const std::string& name) {
    switch (imageFormatOf(data)) {
        case ImageFormat::Png:
            return decodePng(data, name);
        case ImageFormat::JpegXr:
            return decodeJpegXr(data, name);
        case ImageFormat::Ktx:
            // The default level 0, the largest, becomes the bitmap; smaller levels are checked by
            // readKtx and then dropped.
            return decodeBc3(readKtx(data, name));
        case ImageFormat::Unknown:
            break;
    }
    throw FileError(name, "not a picture of a known kind");
}

Bitmap readImageFile(const std::filesystem::path& path) {
    return decodeImage(readFile(path), path.string());
}

}  // namespace engine
