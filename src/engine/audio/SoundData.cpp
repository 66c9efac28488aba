/*
 * Turns an MP3 file into 16-bit samples, or into an exact frame count plus the file's own bytes
 * when it is long enough to be streamed. decode() reads the whole file into memory, lets mpg123
 * pull from there and returns a Decoded without touching any SoundData. The object itself changes
 * only when settle() takes that result over or fail() marks it as unplayable.
 */
#include "engine/audio/SoundData.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/core/Error.h"

namespace engine {

namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;          // decoded at a time
constexpr off_t MAX_RESERVED_FRAMES = 48000 * 60 * 30;  // half an hour at the highest rate: beyond, a header lies

/// The whole file in memory, read by the decoder through its own reader so that it can seek for the
/// gapless information at the end.
struct MemoryFile {
    std::vector<char> bytes;
    std::size_t at = 0;

    static mpg123_ssize_t read(void* handle, void* out, std::size_t count) {
        auto& file = *static_cast<MemoryFile*>(handle);
        // The position never passes the size, because seek() refuses such a target, so the
        // subtraction cannot wrap. At the end n is 0, which mpg123 takes as the end of the file.
        const std::size_t n = std::min(count, file.bytes.size() - file.at);
        std::memcpy(out, file.bytes.data() + file.at, n);
        file.at += n;
        return static_cast<mpg123_ssize_t>(n);
    }
    static off_t seek(void* handle, off_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(handle);
        const off_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<off_t>(file.at)
                                                : static_cast<off_t>(file.bytes.size());
        const off_t to = base + offset;
        // The very end is still a valid target; outside the file the position stays as it was and
        // -1 reports the failure.
        if (to < 0 || to > static_cast<off_t>(file.bytes.size())) {
            return -1;
        }
        file.at = static_cast<std::size_t>(to);
        return to;
    }
};

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

// mpg123_init() has to run before a handle is made; the flag keeps it to one call even if two
// threads arrive together.
void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

std::vector<char> readFile(const std::string& path) {
    // Opened at its end, so that tellg() gives the size; a tellg() that fails gives -1, which
    // becomes an empty block instead of a huge one.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        throw FileError(path, "cannot be opened");
    }
    // Read at its exact size: a long sound keeps this block as long as it is loaded.
    std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw FileError(path, "cannot be read");
    }
    return bytes;
}

}  // namespace

// For example, 66150 frames at 44100 a second last 1500 ms. The rate is 0 until settle() and after
// fail(), and the test keeps that from being a division by zero.
Ms SoundData::duration() const {
    return _rate > 0 ? Ms{1000.0 * static_cast<double>(_frames) / _rate} : Ms{0};
}

SoundData::Decoded SoundData::decode(const std::string& path, Ms streamedFrom) {
    initLibrary();
    // Declared before the handle and so destroyed after it: the decoder holds a pointer to this
    // object.
    MemoryFile file{readFile(path)};
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) {
        throw FileError(path, "no MP3 decoder");
    }
    mpg123_param(handle.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Clears mpg123's accepted formats, then allows only 16-bit mono and stereo, since the loop
    // below reads the chunk as int16 values whatever the file holds.
    mpg123_format_none(handle.get());
    for (const long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L}) {
        mpg123_format(handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_replace_reader_handle(handle.get(), &MemoryFile::read, &MemoryFile::seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle.get(), &file) != MPG123_OK) {
        throw FileError(path, "is not an MP3 file");
    }
    Decoded decoded;
    bool counting = false;  // a long file is decoded only to learn its exact length
    // The gapless header gives the exact length, so the samples take one block of their own size: grown as they
    // come, the block of a long tune would be up to twice as large and copied on every growth.
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) == MPG123_OK) {
        const off_t frames = mpg123_length(handle.get());
        // With the limit at 20000 ms, 882000 frames at 44100 a second are exactly 20 seconds and
        // are counted, while one frame fewer is decoded into samples. An unknown length also goes
        // to samples.
        counting = rate > 0 && frames > 0 &&
                   1000.0 * static_cast<double>(frames) / static_cast<double>(rate) >= streamedFrom.count();
        if (!counting && frames > 0 && channels > 0 && frames <= MAX_RESERVED_FRAMES) {
            decoded.samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
        }
    }
    std::vector<unsigned char> chunk(CHUNK_BYTES);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle.get(), chunk.data(), chunk.size(), &done);
        // The mpg123_getformat() call above clears the decoder's first notice of a new format, so
        // a rate still at 0 has to trigger this too. Later notices pass only if rate and channels
        // are unchanged, as one buffer has one format.
        if (result == MPG123_NEW_FORMAT || decoded.rate == 0) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            if (decoded.rate != 0 && (decoded.rate != rate || decoded.channels != channels)) {
                throw FileError(path, "changes its sample format midway");
            }
            decoded.rate = static_cast<int>(rate);
            decoded.channels = channels;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.data());
        // The bytes are taken before the result is looked at, because the last read can deliver
        // samples together with MPG123_DONE.
        if (counting) {
            decoded.frames += static_cast<std::int64_t>(done / sizeof(std::int16_t));
        } else {
            decoded.samples.insert(decoded.samples.end(), samples, samples + done / sizeof(std::int16_t));
        }
        if (result == MPG123_DONE) {
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            throw FileError(path, std::string("cannot be decoded: ") + mpg123_strerror(handle.get()));
        }
    }
    if (decoded.rate <= 0 || decoded.channels < 1 || decoded.channels > 2) {
        throw FileError(path, "has no sound in it");
    }
    if (counting) {
        // Until here the count was of single samples: a full chunk of 65536 bytes added 32768,
        // which is 16384 stereo frames. The check above has made sure that channels is 1 or 2.
        decoded.frames /= decoded.channels;
        // The decoder reads from these bytes, so it goes before they are moved out.
        handle.reset();
        decoded.compressed = std::make_shared<const std::vector<char>>(std::move(file.bytes));
    } else {
        decoded.frames = static_cast<std::int64_t>(decoded.samples.size()) / decoded.channels;
    }
    return decoded;
}

void SoundData::settle(Decoded decoded) {
    _rate = decoded.rate;
    _channels = decoded.channels;
    _frames = decoded.frames;
    _samples = std::move(decoded.samples);
    _compressed = std::move(decoded.compressed);
    _state = State::Ready;
}

// A failed file counts as settled with a duration of 0, so whoever waits for its length gets an
// answer.
void SoundData::fail() {
    _rate = 0;
    _frames = 0;
    _samples = {};
    _compressed.reset();
    _state = State::Failed;
}

}  // namespace engine
