#pragma once
/// The decoded samples of one sound file, shared by every instance that plays it. It is filled on the loading
/// thread and handed to the mixer on the loop's thread; its length comes from the decoded sample count. A long
/// one (music) keeps its compressed file instead, and each voice that plays it decodes it as it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class SoundData {
public:
    enum class State { Loading, Ready, Failed };

    /// Files at least this long are kept compressed, unless told otherwise.
    static constexpr Ms STREAMED_FROM{20'000};

    explicit SoundData(std::string path, Ms streamedFrom = STREAMED_FROM)
        : _path(std::move(path)), _streamedFrom(streamedFrom) {}

    const std::string& path() const { return _path; }
    Ms streamedFrom() const { return _streamedFrom; }
    State state() const { return _state; }
    /// Whether the length is known: the file has been decoded, or has failed and so lasts nothing.
    bool settled() const { return _state != State::Loading; }
    /// 0 until decoded, and for a file that could not be read.
    Ms duration() const;
    int rate() const { return _rate; }
    int channels() const { return _channels; }
    std::int64_t frames() const { return _frames; }
    /// The mixer's buffer holding the samples, or 0 without a device.
    unsigned buffer() const { return _buffer; }

    /// Decodes the MP3 file at `path`, sample-exact (encoder delay and padding removed). A file at least
    /// `streamedFrom` long is only counted, and comes back as its bytes. Throws FileError.
    struct Decoded {
        int rate = 0;
        int channels = 0;
        std::vector<std::int16_t> samples;  // interleaved
        std::shared_ptr<const std::vector<char>> compressed;
        std::int64_t frames = 0;
    };
    static Decoded decode(const std::string& path, Ms streamedFrom = STREAMED_FROM);
    /// The whole file, kept for a sound decoded as it plays; null for one decoded whole.
    const std::shared_ptr<const std::vector<char>>& compressed() const { return _compressed; }
    bool streamed() const { return _compressed != nullptr; }
    /// Whether a voice can play it: it is in a buffer of the mixer, or decoded as it plays.
    bool playable() const { return _buffer != 0 || streamed(); }

    /// Called on the loop's thread when the loading thread is done with this file.
    void settle(Decoded decoded);
    void fail();
    /// The interleaved samples, kept until the mixer has taken them.
    const std::vector<std::int16_t>& samples() const { return _samples; }
    void setBuffer(unsigned buffer) {
        _buffer = buffer;
        _samples = {};
    }
    /// Without a device nothing is heard, and the compressed file need not be kept.
    void dropCompressed() { _compressed.reset(); }

private:
    std::string _path;
    Ms _streamedFrom;
    State _state = State::Loading;
    int _rate = 0;
    int _channels = 0;
    std::int64_t _frames = 0;
    std::vector<std::int16_t> _samples;
    std::shared_ptr<const std::vector<char>> _compressed;
    unsigned _buffer = 0;
};

}  // namespace engine
