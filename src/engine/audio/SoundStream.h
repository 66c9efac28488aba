#pragma once
/// A long sound decoded as it plays: the compressed file stays in memory, shared by every voice that plays it, and
/// each voice decodes its own way through it a block at a time. What comes out is sample for sample what the whole
/// decode gives; a looping stream goes on from the first frame at the end, with nothing between.

#include <cstdint>
#include <memory>
#include <vector>

struct mpg123_handle_struct;

namespace engine {

class SoundStream {
public:
    /// `bytes` is the whole MP3 file, `frames` its decoded length. Throws Error when it cannot be opened.
    SoundStream(std::shared_ptr<const std::vector<char>> bytes, std::int64_t frames, int channels);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    int channels() const { return _channels; }
    std::int64_t frames() const { return _frames; }
    std::int64_t position() const { return _position; }
    bool looping() const { return _looping; }
    void setLooping(bool looping) { _looping = looping; }

    /// Goes to `frame` (clamped to the sound), exactly.
    void seek(std::int64_t frame);
    /// Decodes up to `count` frames into `out` (interleaved) and returns how many; fewer only at the end of a
    /// stream that does not loop, or of a damaged file.
    std::int64_t read(std::int16_t* out, std::int64_t count);

    /// The decoder's view of the file.
    struct Reader {
        std::shared_ptr<const std::vector<char>> bytes;
        std::size_t at = 0;
    };

private:
    Reader _reader;
    mpg123_handle_struct* _handle = nullptr;
    std::int64_t _frames = 0;
    int _channels = 1;
    std::int64_t _position = 0;
    bool _looping = false;
};

}  // namespace engine
