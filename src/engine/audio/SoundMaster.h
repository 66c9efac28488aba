#pragma once
/// The sound library's master object, one for the whole run: it registers sound files under ids, makes the
/// named groups, scales and mutes everything, and drives the mixer. The loop calls `update` every turn for
/// fades, ends of sounds and the sharing of the mixer's voices; all timing follows the program's clock.
///
/// Volumes multiply before they are clamped: a sound at 5 in a group at 1 under a master of 0.15 is heard at
/// 0.75. The mixer has a fixed number of voices; a copy that is silent (volume 0, muted or paused) gives its
/// voice back and takes one again, at the place the clock says, when it is heard once more.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundData.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundInstance.h"
#include "engine/audio/SoundLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

class SoundData;

class SoundMaster final : public Object {
public:
    static constexpr int DEFAULT_VOICES = 32;
    static constexpr int DEFAULT_FX_COPIES = SoundGroup::DEFAULT_FX_COPIES;

    explicit SoundMaster(SoundOutput output = SoundOutput::None, int voices = DEFAULT_VOICES);
    ~SoundMaster() override;

    void init() override;

    /// Scales every sound.
    double masterVolume() const { return _masterVolume; }
    void setMasterVolume(double volume) { _masterVolume = volume; }
    /// While set nothing is heard, whatever the groups' flags; sounds go on by the clock.
    bool mute() const { return _mute; }
    void setMute(bool mute) { _mute = mute; }

    /// Files at least this long (music) are kept compressed and decoded as they play; the rest decode whole.
    /// It applies to files registered from then on.
    void setStreamedFrom(Ms length) { _streamedFrom = length; }

    /// Registers the file under `id` on the master object, in no group, and returns at once; it decodes in the
    /// background. A second registration of an id keeps its instance and gives it the new file.
    void loadSound(const std::string& path, const std::string& id);
    /// The group of that name, made on first use.
    std::shared_ptr<SoundGroup> group(const std::string& name);
    /// The instance registered on the master object under `id`, or none.
    std::shared_ptr<SoundInstance> getSound(const std::string& id) const;
    /// Plays a registered id once, in no group, panned from -1 to 1, as one of at most `maxInstances` copies.
    std::shared_ptr<SoundInstance> playFx(const std::string& id, double volume = 1, double pan = 0,
                                          int maxInstances = DEFAULT_FX_COPIES);

    /// Once a turn of the loop: takes in decoded files, runs fades, reports ends of sounds, shares the voices.
    void update();
    /// Loopback only: mixes the next `elapsed` and returns it, interleaved stereo at SoundDevice::LOOPBACK_RATE.
    std::vector<float> render(Ms elapsed) { return _device->render(elapsed); }
    /// Loopback only: everything rendered from now on also goes to a WAV file, until `stopRecording`.
    void recordTo(const std::string& path) { _device->recordTo(path); }
    void stopRecording() { _device->stopRecording(); }

    /// Files still decoding. A virtual clock waits for them before it moves on.
    bool isLoading() const { return _loader->busy(); }
    /// Blocks until every registered file is decoded, then takes them in.
    void waitForLoads();

    SoundOutput output() const { return _device->output(); }
    int voiceCount() const { return _device->voiceCount(); }
    int voicesInUse() const { return _device->voicesInUse(); }

    /// Dispatched with the id when a group or the master is asked to play an id registered nowhere.
    Signal<const std::string&> unknownSound;

private:
    friend class SoundGroup;
    friend class SoundInstance;

    struct Candidate {
        SoundInstance* instance;
        SoundInstance::Copy* copy;
        double gain;
    };

    SoundDevice& device() { return *_device; }
    std::uint64_t nextSerial() { return ++_serial; }
    /// The decoded file at `path`, shared by every id that names it; queued for decoding when new.
    std::shared_ptr<SoundData> loadData(const std::string& path);
    void activate(std::shared_ptr<SoundInstance> instance);
    void stopGroup(const SoundGroup* group);
    void reportUnknown(const std::string& id);

    void settle(SoundData& data);
    void completeEnded(Ms now);
    void releaseUnusedData();
    double gain(const SoundInstance& instance, const SoundInstance::Copy& copy) const;
    void shareVoices(Ms now);

    SoundOutput _wantedOutput;
    int _wantedVoices;
    std::unique_ptr<SoundDevice> _device;
    std::unique_ptr<SoundLoader> _loader;
    double _masterVolume = 1;
    bool _mute = false;
    Ms _streamedFrom = SoundData::STREAMED_FROM;
    std::uint64_t _serial = 0;
    std::map<std::string, std::shared_ptr<SoundInstance>, std::less<>> _sounds;
    std::map<std::string, std::shared_ptr<SoundGroup>, std::less<>> _groups;
    std::map<std::string, std::weak_ptr<SoundData>, std::less<>> _byPath;
    std::vector<std::shared_ptr<SoundData>> _data;
    std::vector<std::shared_ptr<SoundInstance>> _active;
};

/// The master object of the run; a silent one until the host installs another.
SoundMaster& soundMaster();
void setSoundMaster(std::shared_ptr<SoundMaster> master);

}  // namespace engine
