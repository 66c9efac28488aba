/*
 * Plays sounds through OpenAL on a fixed set of voices, either to the system's device or into
 * memory through a loopback device. A caller takes a voice with acquire(), starts a SoundData on
 * it and gives it back with release(). Sounds decoded whole play from the one buffer that upload()
 * made; streamed ones go through a small queue of blocks per voice, which feed() must refill
 * regularly. render() does that feeding itself and also supplies the recording. Without a device
 * there are no voices, and acquire() answers -1.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/SoundData.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

SoundDevice::SoundDevice(SoundOutput output, int voices) : _wantedVoices(voices) {
    if (output == SoundOutput::System) {
        openSystem();
    } else if (output == SoundOutput::Loopback) {
        openLoopback();
    }
}

SoundDevice::~SoundDevice() {
    _recording.reset();
    close();
}

void SoundDevice::openSystem() {
    _device = alcOpenDevice(nullptr);
    if (_device == nullptr) {
        log("[Sound] No sound device: sounds run silently");
        return;
    }
    const ALCint attributes[] = {0};
    makeContext(attributes);
    // makeContext() reports failure only through _context, which close() has set back to null by
    // then.
    if (_context != nullptr) {
        _output = SoundOutput::System;
    }
}

void SoundDevice::openLoopback() {
    _device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (_device == nullptr) {
        log("[Sound] The mixer has no loopback device: sounds run silently");
        return;
    }
    // Plain stereo panning and no limiter, so that the rendered levels are the gains that were set.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LOOPBACK_RATE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    // The stereo float format asked for here has to match LOOPBACK_CHANNELS and the float vector
    // that render() fills.
    makeContext(attributes);
    if (_context != nullptr) {
        _output = SoundOutput::Loopback;
    }
}

void SoundDevice::makeContext(const int* attributes) {
    _context = alcCreateContext(_device, attributes);
    if (_context == nullptr || alcMakeContextCurrent(_context) == ALC_FALSE) {
        log("[Sound] The mixer cannot start: sounds run silently");
        close();
        return;
    }
    // Sounds are placed only by their pan, never by distance.
    alDistanceModel(AL_NONE);
    for (int i = 0; i < _wantedVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A mixer may grant fewer sources than wanted; the voices made so far are then all there
        // are.
        if (alGetError() != AL_NO_ERROR) {
            break;
        }
        // Positions count from the listener, which is what setPan() relies on.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        _voices.push_back({source, false});
    }
}

// Copes with a half-made device, as makeContext() calls it on failure, and with a second call, as
// the destructor then makes. Sources go before their blocks, because OpenAL does not delete a
// buffer that a source still uses, and the context is made non-current before it is destroyed.
void SoundDevice::close() {
    if (_context != nullptr) {
        for (const Voice& voice : _voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
            if (!voice.blocks.empty()) {
                alDeleteBuffers(static_cast<ALsizei>(voice.blocks.size()), voice.blocks.data());
            }
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        _context = nullptr;
    }
    _voices.clear();
    if (_device != nullptr) {
        alcCloseDevice(_device);
        _device = nullptr;
    }
    _output = SoundOutput::None;
}

void SoundDevice::upload(SoundData& data) {
    // Both the buffer and the compressed bytes go, so playable() is false afterwards.
    if (!audible() || data.state() != SoundData::State::Ready) {
        data.setBuffer(0);
        data.dropCompressed();
        return;
    }
    // A streamed sound has no buffer of its own: start() gives its bytes to a SoundStream for each
    // voice.
    if (data.streamed()) {
        data.setBuffer(0);
        return;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = data.samples();
    // OpenAL copies the samples here. Only after that may setBuffer() empty them, since samples
    // refers to the vector inside data. The size is in bytes: 100 stereo frames are 200 samples,
    // or 400 bytes.
    alBufferData(buffer, data.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), data.rate());
    if (alGetError() != AL_NO_ERROR) {
        log("[Sound] {}: the mixer refused its samples", data.path());
        alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    data.setBuffer(buffer);
}

// Voices playing this buffer have to be released first, as OpenAL refuses to delete one that is
// attached to a source.
void SoundDevice::deleteBuffer(unsigned buffer) {
    if (audible() && buffer != 0) {
        alDeleteBuffers(1, &buffer);
    }
}

int SoundDevice::voicesInUse() const {
    int count = 0;
    for (const Voice& voice : _voices) {
        count += voice.busy ? 1 : 0;
    }
    return count;
}

// Gives the lowest free voice, or -1 when all are busy. The caller has to check for -1: the other
// methods would turn it into a huge index, at which at() throws.
int SoundDevice::acquire() {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (!_voices[i].busy) {
            _voices[i].busy = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SoundDevice::release(int voice) {
    Voice& v = _voices.at(static_cast<std::size_t>(voice));
    // Stopped first, because the buffer of a playing source cannot be changed. Setting it to 0
    // also empties a streamed voice's queue, so its blocks are free for the next sound.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.stream.reset();
    v.busy = false;
}

void SoundDevice::releaseAll() {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        release(static_cast<int>(i));
    }
}

// Starts `data` at `frame` on a voice from acquire(), dropping whatever it played before. The
// voice is not marked busy here, and feed() passes over voices that are not.
void SoundDevice::start(int voice, const SoundData& data, std::int64_t frame, bool looping) {
    Voice& v = _voices.at(static_cast<std::size_t>(voice));
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.stream.reset();
    if (!data.streamed()) {
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(data.buffer()));
        alSourcei(v.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        alSourcei(v.source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
        alSourcePlay(v.source);
        return;
    }
    try {
        v.stream = std::make_unique<SoundStream>(data.compressed(), data.frames(), data.channels());
    } catch (const std::exception& error) {
        log("[Sound] {}: {}", data.path(), error.what());
        // The voice stays taken but silent until it is released; without a stream feed() skips it.
        return;
    }
    v.rate = data.rate();
    v.stream->setLooping(looping);
    // Started a frame early and moved on by one, the voice starts at an offset as a whole buffer does, and so
    // with the mixer's short fade in that keeps a start in the middle of a sound from clicking.
    const std::int64_t lead = frame > 0 ? 1 : 0;
    // For a start at frame 1000 the stream goes to 999 and the offset below skips one frame, so
    // 1000 is the first one heard. A start at 0 has nothing before it and needs no offset.
    v.stream->seek(frame - lead);
    // Made on the voice's first streamed sound and kept for later ones; close() deletes them.
    if (v.blocks.empty()) {
        v.blocks.resize(STREAM_BLOCKS);
        alGenBuffers(STREAM_BLOCKS, v.blocks.data());
    }
    // The stream does the looping. A looping source would repeat its queue and never report a
    // block as processed, so feed() could not refill it.
    alSourcei(v.source, AL_LOOPING, AL_FALSE);
    for (const unsigned block : v.blocks) {
        if (!queueBlock(v, block)) {
            break;
        }
    }
    if (lead > 0) {
        alSourcei(v.source, AL_SAMPLE_OFFSET, static_cast<ALint>(lead));
    }
    alSourcePlay(v.source);
}

// Fills one block from the voice's stream and appends it to the queue; false when the stream has
// no more frames. The block must not be queued at that moment. _block is scratch space shared by
// all voices, which works because alBufferData() copies it.
bool SoundDevice::queueBlock(Voice& voice, unsigned block) {
    const int channels = voice.stream->channels();
    _block.resize(static_cast<std::size_t>(STREAM_BLOCK_FRAMES * channels));
    const std::int64_t frames = voice.stream->read(_block.data(), STREAM_BLOCK_FRAMES);
    if (frames <= 0) {
        return false;
    }
    alBufferData(block, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _block.data(),
                 static_cast<ALsizei>(frames * channels * static_cast<std::int64_t>(sizeof(std::int16_t))), voice.rate);
    alSourceQueueBuffers(voice.source, 1, &block);
    return true;
}

void SoundDevice::feed() {
    for (Voice& voice : _voices) {
        if (!voice.busy || !voice.stream) {
            continue;
        }
        // Only blocks played to their end can be taken out; each is refilled and goes to the back
        // of the queue.
        ALint processed = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i) {
            ALuint block = 0;
            alSourceUnqueueBuffers(voice.source, 1, &block);
            if (!queueBlock(voice, block)) {
                break;
            }
        }
        // A queue that ran dry (the loop held up longer than it holds) goes on where it was.
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
        // Queueing blocks does not restart a stopped source, so it has to be played again.
        if (state == AL_STOPPED && queued > 0 && voice.stream->position() < voice.stream->frames()) {
            alSourcePlay(voice.source);
        }
    }
}

void SoundDevice::setGain(int voice, double gain) {
    alSourcef(_voices.at(static_cast<std::size_t>(voice)).source, AL_GAIN, static_cast<ALfloat>(gain));
}

// Puts the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives x =
// 0.6 and z = -0.8, a pan of 1 lies fully to the right. The clamp keeps the root from getting a
// negative number.
void SoundDevice::setPan(int voice, double pan) {
    const double x = clamp(pan, -1.0, 1.0);
    alSource3f(_voices.at(static_cast<std::size_t>(voice)).source, AL_POSITION, static_cast<ALfloat>(x), 0.0f,
               static_cast<ALfloat>(-std::sqrt(1.0 - x * x)));
}

void SoundDevice::setLooping(int voice, bool looping) {
    Voice& v = _voices.at(static_cast<std::size_t>(voice));
    // The source of a streamed voice stays unlooped, as start() set it.
    if (v.stream) {
        v.stream->setLooping(looping);
        return;
    }
    alSourcei(v.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

std::vector<float> SoundDevice::render(Ms elapsed) {
    if (_output != SoundOutput::Loopback || elapsed <= Ms{0}) {
        return {};
    }
    _renderedMs += elapsed.count();
    // The frames come from the total time, not from this call's share, so the fractions lost in
    // rounding do not add up over many short calls.
    const std::int64_t target = toInt(_renderedMs * LOOPBACK_RATE / 1000.0);
    const std::int64_t frames = target - _renderedFrames;
    _renderedFrames = target;
    std::vector<float> mix(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0) * LOOPBACK_CHANNELS));
    // In pieces no longer than a streamed block, fed between, so that no queue runs dry inside a long render.
    for (std::int64_t done = 0; done < frames;) {
        const std::int64_t piece = std::min<std::int64_t>(frames - done, STREAM_BLOCK_FRAMES);
        feed();
        // The offset counts floats, not frames, hence the factor for the channels.
        alcRenderSamplesSOFT(_device, mix.data() + done * LOOPBACK_CHANNELS, static_cast<ALCsizei>(piece));
        done += piece;
    }
    if (_recording) {
        _recording->write(mix);
    }
    return mix;
}

// Only render() writes to the recording, so it gets sound only with the loopback output. A second
// call replaces the current writer.
void SoundDevice::recordTo(const std::string& path) {
    _recording = std::make_unique<WavWriter>(path, LOOPBACK_RATE, LOOPBACK_CHANNELS);
}

void SoundDevice::stopRecording() {
    _recording.reset();
}

}  // namespace engine
