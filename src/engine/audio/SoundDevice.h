#pragma once
/// The mixer: a sound device and a fixed pool of voices that play the decoded buffers, or decode a long sound as
/// they play it into a short queue of blocks that `feed` keeps full. It is absent
/// (everything goes by the clock, nothing is heard), the system's output, or a loopback that renders the mix
/// into memory when told to, for tests and for recording a run on a virtual clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace engine {

class SoundData;
class SoundStream;
class WavWriter;

enum class SoundOutput {
    None,      // no device: sounds run by the clock in silence
    System,    // the system's default output; falls back to None when there is none
    Loopback,  // mixed into memory by `render`
};

class SoundDevice {
public:
    static constexpr int LOOPBACK_RATE = 44100;  // frames per second
    static constexpr int LOOPBACK_CHANNELS = 2;
    static constexpr int STREAM_BLOCK_FRAMES = 8192;  // decoded at a time for a streamed voice (186 ms at 44.1 kHz)
    static constexpr int STREAM_BLOCKS = 6;           // queued ahead on it: a second of sound

    SoundDevice(SoundOutput output, int voices);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// What was actually opened.
    SoundOutput output() const { return _output; }
    bool audible() const { return _output != SoundOutput::None; }

    /// Moves the data's samples into a buffer of the mixer (or drops them without a device).
    void upload(SoundData& data);
    void deleteBuffer(unsigned buffer);

    int voiceCount() const { return static_cast<int>(_voices.size()); }
    int voicesInUse() const;
    /// A free voice, or -1.
    int acquire();
    void release(int voice);
    /// Silences every voice and detaches its buffer.
    void releaseAll();
    /// Starts the data on `voice` from `frame`: its buffer, or its compressed file decoded as it plays.
    void start(int voice, const SoundData& data, std::int64_t frame, bool looping);
    /// Tops up the queues of the voices that decode as they play; once a turn, and between pieces of a render.
    void feed();
    void setGain(int voice, double gain);
    /// -1 left to 1 right; mono sounds only.
    void setPan(int voice, double pan);
    void setLooping(int voice, bool looping);

    /// Loopback only: mixes the next `elapsed` of sound and returns it, interleaved stereo; empty otherwise.
    /// Fractions of a frame carry over, so many short calls render exactly as one long one.
    std::vector<float> render(Ms elapsed);
    /// Loopback only: every rendered frame also goes to a WAV file until `stopRecording`.
    void recordTo(const std::string& path);
    void stopRecording();

private:
    struct Voice {
        unsigned source = 0;
        bool busy = false;
        std::unique_ptr<SoundStream> stream;
        int rate = 0;
        std::vector<unsigned> blocks;  // the buffers of its queue, made the first time it streams
    };

    /// Decodes the stream's next block into `block` and queues it; false at the stream's end.
    bool queueBlock(Voice& voice, unsigned block);

    void openSystem();
    void openLoopback();
    void makeContext(const int* attributes);
    void close();

    SoundOutput _output = SoundOutput::None;
    int _wantedVoices;
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::vector<Voice> _voices;
    std::int64_t _renderedFrames = 0;
    double _renderedMs = 0;
    std::unique_ptr<WavWriter> _recording;
    std::vector<std::int16_t> _block;  // the samples of a block on their way to the mixer
};

}  // namespace engine
