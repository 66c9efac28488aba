#include "engine/audio/SoundStream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Error.h"

namespace engine {

namespace {

// MPEG frames decoded before a seek's target and thrown away, so that the decoder's state there is what it is when
// decoding from the start.
constexpr long SEEK_PREFRAMES = 8;

mpg123_ssize_t readBytes(void* handle, void* out, std::size_t count) {
    auto& reader = *static_cast<SoundStream::Reader*>(handle);
    const std::size_t n = std::min(count, reader.bytes->size() - reader.at);
    std::memcpy(out, reader.bytes->data() + reader.at, n);
    reader.at += n;
    return static_cast<mpg123_ssize_t>(n);
}

off_t seekBytes(void* handle, off_t offset, int whence) {
    auto& reader = *static_cast<SoundStream::Reader*>(handle);
    const auto size = static_cast<off_t>(reader.bytes->size());
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(reader.at) : size;
    const off_t to = base + offset;
    if (to < 0 || to > size) {
        return -1;
    }
    reader.at = static_cast<std::size_t>(to);
    return to;
}

}  // namespace

SoundStream::SoundStream(std::shared_ptr<const std::vector<char>> bytes, std::int64_t frames, int channels)
    : _reader{std::move(bytes)}, _frames(frames), _channels(channels) {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int error = MPG123_OK;
    _handle = mpg123_new(nullptr, &error);
    if (_handle == nullptr) {
        throw Error("no MP3 decoder");
    }
    // The same settings as the whole decode, so that the samples are the same.
    mpg123_param(_handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_param(_handle, MPG123_PREFRAMES, SEEK_PREFRAMES, 0.0);
    mpg123_format_none(_handle);
    for (const long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L}) {
        mpg123_format(_handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_replace_reader_handle(_handle, &readBytes, &seekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(_handle, &_reader) != MPG123_OK) {
        mpg123_delete(_handle);
        throw Error("not an MP3 stream");
    }
}

SoundStream::~SoundStream() {
    mpg123_close(_handle);
    mpg123_delete(_handle);
}

void SoundStream::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, _frames);
    // The decoder starts afresh, as the whole decode did: a seek back within an open stream keeps some of its
    // state and gives other samples at the seam.
    mpg123_close(_handle);
    _reader.at = 0;
    if (mpg123_open_handle(_handle, &_reader) != MPG123_OK) {
        _position = _frames;
        return;
    }
    if (frame == 0) {
        _position = 0;
        return;
    }
    const off_t at = mpg123_seek(_handle, static_cast<off_t>(frame), SEEK_SET);
    _position = at < 0 ? _frames : static_cast<std::int64_t>(at);
}

std::int64_t SoundStream::read(std::int16_t* out, std::int64_t count) {
    std::int64_t done = 0;
    int empty = 0;  // reads in a row that gave nothing: a damaged file is not read round and round
    while (done < count) {
        if (_position >= _frames) {
            if (!_looping || _frames == 0) {
                break;
            }
            seek(0);
        }
        const std::int64_t wanted = std::min(count - done, _frames - _position);
        std::size_t bytes = 0;
        const int result = mpg123_read(_handle, out + done * _channels,
                                       static_cast<std::size_t>(wanted * _channels) * sizeof(std::int16_t), &bytes);
        const auto frames = static_cast<std::int64_t>(bytes / sizeof(std::int16_t)) / _channels;
        done += frames;
        _position += frames;
        if (frames > 0) {
            empty = 0;
        } else if (result != MPG123_NEW_FORMAT) {
            // The file gives out before the length it was decoded to: that is its end.
            _position = _frames;
            if (++empty > 1) {
                break;
            }
        }
    }
    return done;
}

}  // namespace engine
