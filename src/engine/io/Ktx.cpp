/*
 * Turns KTX bytes into a list of BC3 levels and back, and converts between those levels and plain
 * pixels through squish. Reading and writing share one rule for the side and the byte count of a
 * level, so a picture whose levels break that rule is refused both ways. The reader checks the
 * header before it reads any level, and every read goes through a bounded cursor. Multi-byte
 * values are written in the machine's own byte order, which the mark after the identifier tells
 * the reader.
 */
#include "engine/io/Ktx.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <squish.h>

#include "engine/core/Error.h"
#include "engine/io/ImageLimits.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 12> IDENTIFIER = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
// Read back as 0x01020304 when the file was written in the opposite byte order.
constexpr std::uint32_t ENDIAN_MARK = 0x04030201;
constexpr std::uint32_t GL_COMPRESSED_RGBA_S3TC_DXT5 = 0x83F3;
constexpr std::uint32_t GL_RGBA = 0x1908;
// Counts the endian mark, so HEADER_WORDS - 1 = 12 words remain for the fields listed in Field.
constexpr std::size_t HEADER_WORDS = 13;  // after the identifier
constexpr std::size_t BLOCK_BYTES = 16;   // one 4x4 block of BC3
constexpr int BLOCK_SIDE = 4;             // in pixels
constexpr int MAX_LEVELS = 15;            // 16384 down to 1

/// The fields of the header, in file order.
enum Field {
    // The values index the twelve words after the endian mark, so their order must stay that of
    // the file.
    GL_TYPE,
    GL_TYPE_SIZE,
    GL_FORMAT,
    GL_INTERNAL_FORMAT,
    GL_BASE_INTERNAL_FORMAT,
    PIXEL_WIDTH,
    PIXEL_HEIGHT,
    PIXEL_DEPTH,
    ARRAY_ELEMENTS,
    FACES,
    MIPMAP_LEVELS,
    KEY_VALUE_BYTES,
};

/// Reads 32-bit words in the file's byte order, never past the end.
class Words {
public:
    // Keeps a view of the data and a reference to the name, so both must outlive this object.
    Words(std::span<const std::uint8_t> data, const std::string& name) : _data(data), _name(name) {}
    void setSwapped(bool swapped) { _swapped = swapped; }
    std::uint32_t next() {
        auto bytes = take(4);
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data(), 4);
        return _swapped ? __builtin_bswap32(value) : value;
    }
    // Returns a view, not a copy. The test subtracts instead of adding, so a huge count from a
    // damaged file cannot overflow; _position never exceeds the size, so the difference cannot
    // wrap either.
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > _data.size() - _position) {
            throw FileError(_name, "the KTX data ends early");
        }
        auto taken = _data.subspan(_position, count);
        _position += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> _data;
    const std::string& _name;
    std::size_t _position = 0;
    bool _swapped = false;
};

void put(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

// Halves the side once per level, rounding down but never below 1: a side of 20 gives 10, 5, 2, 1
// and then stays 1.
int levelSide(int side, int level) {
    return std::max(1, side >> level);
}

}  // namespace

// Sides are rounded up to whole blocks, since a partly covered block is stored in full: 5x3 pixels
// take 2x1 blocks, or 32 bytes.
std::size_t bc3LevelSize(int width, int height) {
    return static_cast<std::size_t>((width + BLOCK_SIDE - 1) / BLOCK_SIDE) * ((height + BLOCK_SIDE - 1) / BLOCK_SIDE) *
           BLOCK_BYTES;
}

CompressedImage readKtx(std::span<const std::uint8_t> data, const std::string& name) {
    Words words(data, name);
    auto identifier = words.take(IDENTIFIER.size());
    if (!std::equal(identifier.begin(), identifier.end(), IDENTIFIER.begin())) {
        throw FileError(name, "not a KTX file");
    }
    std::uint32_t mark = words.next();
    if (mark != ENDIAN_MARK && mark != __builtin_bswap32(ENDIAN_MARK)) {
        throw FileError(name, "a KTX file of unknown byte order");
    }
    // The mark itself had to be read unswapped; from here on every word, level sizes included, is
    // turned when the orders differ.
    words.setSwapped(mark != ENDIAN_MARK);
    std::uint32_t header[HEADER_WORDS - 1];
    for (std::uint32_t& field : header) {
        field = words.next();
    }
    // In KTX a type of 0 denotes compressed data.
    if (header[GL_INTERNAL_FORMAT] != GL_COMPRESSED_RGBA_S3TC_DXT5 || header[GL_TYPE] != 0) {
        throw FileError(name, "a KTX texture that is not BC3");
    }
    // Bounding the sides here keeps the casts to int and the level size arithmetic below in range.
    // A depth or array count of 0 or 1 is accepted, and a level count of 0 is read as one level
    // further down.
    if (header[PIXEL_WIDTH] == 0 || header[PIXEL_HEIGHT] == 0 || header[PIXEL_WIDTH] > MAX_IMAGE_SIDE ||
        header[PIXEL_HEIGHT] > MAX_IMAGE_SIDE || header[PIXEL_DEPTH] > 1 || header[ARRAY_ELEMENTS] > 1 ||
        header[FACES] != 1 || header[MIPMAP_LEVELS] > MAX_LEVELS) {
        throw FileError(name, "a KTX texture of a shape that is not a flat picture");
    }
    // The key and value data is skipped unread, yet its length is still checked against the data.
    words.take(header[KEY_VALUE_BYTES]);

    CompressedImage image;
    image.width = static_cast<int>(header[PIXEL_WIDTH]);
    image.height = static_cast<int>(header[PIXEL_HEIGHT]);
    const int levels = std::max<int>(1, static_cast<int>(header[MIPMAP_LEVELS]));
    for (int level = 0; level < levels; ++level) {
        // For a 20x12 picture, level 1 is 10x6 pixels: 3x2 blocks, so the size word must say 96.
        std::size_t expected = bc3LevelSize(levelSide(image.width, level), levelSide(image.height, level));
        std::uint32_t size = words.next();
        if (size != expected) {
            throw FileError(name, "KTX level " + std::to_string(level) + " holds " + std::to_string(size) +
                                      " bytes, not " + std::to_string(expected));
        }
        auto bytes = words.take(size);
        image.levels.emplace_back(bytes.begin(), bytes.end());
        // BC3 levels are whole blocks of 16 bytes, so no padding follows them.
    }
    return image;
}

// Throws on a level whose size does not fit its place in the chain, so levels must run from the
// largest down, each half the one before.
std::vector<std::uint8_t> writeKtx(const CompressedImage& image) {
    if (image.levels.empty() || image.width <= 0 || image.height <= 0) {
        throw Error("cannot write an empty compressed picture");
    }
    std::vector<std::uint8_t> out(IDENTIFIER.begin(), IDENTIFIER.end());
    put(out, ENDIAN_MARK);
    // In the order of Field. The last word, 0, says that no key and value data follows, so the
    // first level's size comes right after it.
    const std::uint32_t header[HEADER_WORDS - 1] = {0,
                                                    1,
                                                    0,
                                                    GL_COMPRESSED_RGBA_S3TC_DXT5,
                                                    GL_RGBA,
                                                    static_cast<std::uint32_t>(image.width),
                                                    static_cast<std::uint32_t>(image.height),
                                                    0,
                                                    0,
                                                    1,
                                                    static_cast<std::uint32_t>(image.levels.size()),
                                                    0};
    for (std::uint32_t field : header) {
        put(out, field);
    }
    for (std::size_t level = 0; level < image.levels.size(); ++level) {
        const auto& bytes = image.levels[level];
        const int l = static_cast<int>(level);
        if (bytes.size() != bc3LevelSize(levelSide(image.width, l), levelSide(image.height, l))) {
            throw Error("compressed level " + std::to_string(level) + " has the wrong size");
        }
        put(out, static_cast<std::uint32_t>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

Bitmap decodeBc3(const CompressedImage& image, int level) {
    if (level < 0 || level >= static_cast<int>(image.levels.size())) {
        throw Error("no compressed level " + std::to_string(level));
    }
    const int width = levelSide(image.width, level);
    const int height = levelSide(image.height, level);
    const auto& blocks = image.levels[static_cast<std::size_t>(level)];
    // squish works out from the sides how many blocks to read and is given no length, so a short
    // level must be stopped here. Unlike readKtx, this takes a longer one.
    if (blocks.size() < bc3LevelSize(width, height)) {
        throw Error("compressed level " + std::to_string(level) + " is short");
    }
    Bitmap bitmap(width, height);
    squish::DecompressImage(bitmap.pixels.data(), width, height, blocks.data(), squish::kDxt5);
    return bitmap;
}

// Each smaller level is made from the uncompressed pixels of the one above, so compression losses
// do not add up down the chain. A 5x3 bitmap gives levels of 5x3, 2x1 and 1x1, the same sides that
// levelSide yields, as writeKtx demands.
CompressedImage compressBc3(const Bitmap& bitmap, bool mipmaps) {
    CompressedImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    Bitmap level = bitmap;
    while (true) {
        std::vector<std::uint8_t> blocks(bc3LevelSize(level.width, level.height));
        squish::CompressImage(level.pixels.data(), level.width, level.height, blocks.data(),
                              squish::kDxt5 | squish::kColourClusterFit);
        image.levels.push_back(std::move(blocks));
        if (!mipmaps || (level.width == 1 && level.height == 1)) {
            break;
        }
        // Each smaller level averages 2x2 pixels of the one above (a lone row or column where a side is 1).
        Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy) {
                        for (int dx = 0; dx < 2; ++dx) {
                            // Clamping matters where a side is 1: the lone row or column is
                            // counted twice, so the sum still has four terms. With an odd side
                            // above 1, the last row or column goes unused.
                            sum += level.at(std::min(x * 2 + dx, level.width - 1),
                                            std::min(y * 2 + dy, level.height - 1))[c];
                        }
                    }
                    // Adding 2 rounds to the nearest value: a sum of 10 gives 3, a sum of 9 gives
                    // 2, and the largest, 1020, gives 255.
                    half.at(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        level = std::move(half);
    }
    return image;
}

}  // namespace engine
