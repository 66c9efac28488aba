#pragma once
/// The decoded samples of one sound file, shared by every instance that plays it. It is filled on the loading
/// thread and handed to the mixer on the loop's thread; its length comes from the decoded sample count.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class SoundData {
public:
    enum class State { Loading, Ready, Failed };

    explicit SoundData(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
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

    /// Decodes the MP3 file at `path`, sample-exact (encoder delay and padding removed). Throws FileError.
    struct Decoded {
        int rate = 0;
        int channels = 0;
        std::vector<std::int16_t> samples;  // interleaved
    };
    static Decoded decode(const std::string& path);

    /// Called on the loop's thread when the loading thread is done with this file.
    void settle(Decoded decoded);
    void fail();
    /// The interleaved samples, kept until the mixer has taken them.
    const std::vector<std::int16_t>& samples() const { return _samples; }
    void setBuffer(unsigned buffer) {
        _buffer = buffer;
        _samples = {};
    }

private:
    std::string _path;
    State _state = State::Loading;
    int _rate = 0;
    int _channels = 0;
    std::int64_t _frames = 0;
    std::vector<std::int16_t> _samples;
    unsigned _buffer = 0;
};

}  // namespace engine
