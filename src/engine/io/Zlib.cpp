/*
 * Compresses a buffer in one call, and inflates one piece by piece under a size limit. The
 * inflating loop grows its output by at most one chunk a pass and leaves by the stream's end or by
 * a ZlibError, so a caller never receives partial data.
 */
#include "engine/io/Zlib.h"

#include <algorithm>
#include <string>

#include <zlib.h>

namespace engine {

namespace {
constexpr std::size_t CHUNK = 64 * 1024;  // in bytes
}  // namespace

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> data) {
    // `compressBound` gives the worst case, so the output always has room; `compress2` then lowers
    // `size` to the bytes written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    int status = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) {
        throw ZlibError("cannot compress: " + std::string(zError(status)));
    }
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> zlibUncompress(std::span<const std::uint8_t> data, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw ZlibError("cannot start inflating");
    }
    // Declared after `inflateInit` has succeeded, so the inflate state is freed on return and on
    // each throw below.
    struct End {
        z_stream& stream;
        ~End() { inflateEnd(&stream); }
    } end{stream};

    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<std::uint8_t> out;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (out.size() >= maxSize) {
            // One more byte would be too many; a stream that ends exactly here is accepted below.
            std::uint8_t probe = 0;
            stream.next_out = &probe;
            stream.avail_out = 1;
            status = inflate(&stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END && stream.avail_out == 1) {
                break;
            }
            throw ZlibError("inflated data is larger than " + std::to_string(maxSize) + " bytes");
        }
        std::size_t before = out.size();
        // With a `maxSize` of 100000 the passes get room for 65536 and then 34464 bytes.
        std::size_t room = std::min(CHUNK, maxSize - before);
        out.resize(before + room);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Drops the part of the room that was not filled, so `before` is right in the next pass.
        out.resize(before + room - stream.avail_out);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
            throw ZlibError("damaged compressed data: " + std::string(stream.msg ? stream.msg : zError(status)));
        }
        // Input used up with room left means the end mark never came. With no room left it is no
        // error yet, as zlib may still hold output for the next pass.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            throw ZlibError("compressed data ends early");
        }
    }
    return out;
}

}  // namespace engine
