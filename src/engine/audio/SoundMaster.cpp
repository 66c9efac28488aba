/*
 * Owns the mixer device, the loader and the decoded data, and on each `update` brings the voices
 * into line with the clock. The turn has a fixed order: finished decodes reach the mixer, ended
 * copies are taken out and announced, unused data is freed, voices go to the highest-ranking
 * copies, and streams are topped up. `init` must run before `update` or a load, since it creates
 * the device and the loader.
 */
#include "engine/audio/SoundMaster.h"

#include <algorithm>

#include "engine/audio/SoundData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

SoundMaster::SoundMaster(SoundOutput output, int voices) : _wantedOutput(output), _wantedVoices(voices) {}

void SoundMaster::init() {
    Object::init();
    _device = std::make_unique<SoundDevice>(_wantedOutput, _wantedVoices);
    _loader = std::make_unique<SoundLoader>();
}

SoundMaster::~SoundMaster() {
    // Joining the loader's thread comes first, so nothing is decoding during the rest. The voices
    // then let go of their buffers, because OpenAL refuses to delete a buffer still attached to a
    // source.
    _loader.reset();
    if (!_device) {
        return;
    }
    _device->releaseAll();
    for (const auto& data : _data) {
        _device->deleteBuffer(data->buffer());
        data->setBuffer(0);
    }
}

void SoundMaster::loadSound(const std::string& path, const std::string& id) {
    auto& instance = _sounds[id];
    if (!instance) {
        instance = make<SoundInstance>(std::static_pointer_cast<SoundMaster>(self()), id);
    }
    instance->setData(loadData(path));
}

std::shared_ptr<SoundGroup> SoundMaster::group(const std::string& name) {
    auto& group = _groups[name];
    if (!group) {
        group = make<SoundGroup>(std::static_pointer_cast<SoundMaster>(self()), name);
    }
    return group;
}

std::shared_ptr<SoundInstance> SoundMaster::getSound(const std::string& id) const {
    auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : found->second;
}

std::shared_ptr<SoundInstance> SoundMaster::playFx(const std::string& id, double volume, double pan, int maxInstances) {
    auto instance = getSound(id);
    if (!instance) {
        reportUnknown(id);
        return nullptr;
    }
    return instance->start(volume, 0ms, 0, maxInstances, {pan, {}, false});
}

void SoundMaster::update() {
    _loader->collect([this](SoundData& data) { settle(data); });
    const Ms now = clock().now();
    completeEnded(now);
    releaseUnusedData();
    shareVoices(now);
    _device->feed();
}

void SoundMaster::waitForLoads() {
    _loader->wait([this](SoundData& data) { settle(data); });
}

std::shared_ptr<SoundData> SoundMaster::loadData(const std::string& path) {
    // A path in use is decoded once, even when asked for again while still decoding. The map holds
    // it weakly, so it does not keep the data alive.
    if (auto found = _byPath.find(path); found != _byPath.end()) {
        if (auto data = found->second.lock()) {
            return data;
        }
    }
    auto data = std::make_shared<SoundData>(path, _streamedFrom);
    _data.push_back(data);
    _byPath[path] = data;
    _loader->load(data);
    return data;
}

void SoundMaster::settle(SoundData& data) {
    _device->upload(data);
}

void SoundMaster::activate(std::shared_ptr<SoundInstance> instance) {
    // A second entry would put the instance's copies twice into `shareVoices`, counting double
    // against the voices.
    if (std::find(_active.begin(), _active.end(), instance) == _active.end()) {
        _active.push_back(std::move(instance));
    }
}

void SoundMaster::stopGroup(const SoundGroup* group) {
    for (const auto& instance : _active) {
        auto& copies = instance->_copies;
        for (auto it = copies.begin(); it != copies.end();) {
            // Copies of the same instance that play through other groups go on.
            if (it->group.lock().get() == group) {
                instance->releaseVoice(*it);
                it = copies.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::erase_if(_active, [](const auto& instance) { return instance->_copies.empty(); });
}

void SoundMaster::reportUnknown(const std::string& id) {
    log("[Sound] No sound is registered as \"{}\"", id);
    unknownSound.dispatch(id);
}

void SoundMaster::completeEnded(Ms now) {
    // Listeners may play, stop or let go of any instance, this one included: walk a snapshot that holds them.
    const std::vector<std::shared_ptr<SoundInstance>> snapshot = _active;
    // Clocks and fades are all brought up to date before the first listener runs. A fade that ends
    // silent with `stopAtZero` clears its copies here, so they do not complete below.
    for (const auto& instance : snapshot) {
        instance->startWaiting(now);
        instance->advanceFade(now);
    }
    for (const auto& instance : snapshot) {
        // Ended copies are already out when listeners hear of them, so a listener may replay the
        // sound without its new copy being counted.
        const int ended = instance->removeEnded(now);
        for (int i = 0; i < ended; ++i) {
            instance->soundCompleted.dispatch(instance.get());
        }
    }
    std::erase_if(_active, [](const auto& instance) { return instance->_copies.empty(); });
}

void SoundMaster::releaseUnusedData() {
    std::erase_if(_data, [this](const std::shared_ptr<SoundData>& data) {
        // A count of 1 means that only `_data` holds it; instances, copies and the loader hold
        // references of their own. Running after `completeEnded` lets data go in the same turn as
        // its last copy.
        if (data.use_count() > 1 || !data->settled()) {
            return false;
        }
        _device->deleteBuffer(data->buffer());
        data->setBuffer(0);
        return true;
    });
    std::erase_if(_byPath, [](const auto& entry) { return entry.second.expired(); });
}

double SoundMaster::gain(const SoundInstance& instance, const SoundInstance::Copy& copy) const {
    if (_mute) {
        return 0;
    }
    double gain = instance.volume() * _masterVolume;
    if (auto group = copy.group.lock()) {
        if (group->mute()) {
            return 0;
        }
        gain *= group->volume();
    }
    // Clamping last lets an instance volume above 1 make up for low ones: 2 * 0.5 * 0.8 gives 0.8,
    // while 2 * 1 * 0.8 is cut to 1.
    return clamp(gain, 0.0, 1.0);
}

void SoundMaster::shareVoices(Ms now) {
    // The candidates point into the instances' copy vectors, so nothing below may add or remove a
    // copy.
    std::vector<Candidate> heard;
    for (const auto& instance : _active) {
        for (auto& copy : instance->_copies) {
            const bool playable = _device->audible() && copy.data && copy.data->playable() && !copy.pausedAt &&
                                  copy.elapsed(now) >= Ms{0} && !copy.ended(now);
            const double level = playable ? gain(*instance, copy) : 0;
            if (level > 0) {
                heard.push_back({instance.get(), &copy, level});
            } else {
                // The copy's clock runs on without a voice; when heard again, it starts at the
                // place it has reached by then.
                instance->releaseVoice(copy);
            }
        }
    }
    // Priority first, then the loudest, then the newest.
    std::stable_sort(heard.begin(), heard.end(), [](const Candidate& a, const Candidate& b) {
        if (a.copy->priority != b.copy->priority) {
            return a.copy->priority;
        }
        if (a.gain != b.gain) {
            return a.gain > b.gain;
        }
        return a.copy->serial > b.copy->serial;
    });
    const std::size_t voices = std::min(heard.size(), static_cast<std::size_t>(_device->voiceCount()));
    // With 2 voices held and a higher-ranking third copy arriving, the lowest must let go before
    // the loop below acquires, or no voice would be free.
    for (std::size_t i = voices; i < heard.size(); ++i) {
        heard[i].instance->releaseVoice(*heard[i].copy);
    }
    for (std::size_t i = 0; i < voices; ++i) {
        SoundInstance::Copy& copy = *heard[i].copy;
        const bool looping = copy.loops != 0 && !copy.inLastPlay(now);
        if (copy.voice < 0) {
            copy.voice = _device->acquire();
            const SoundData& data = *copy.data;
            // At 250 ms and 44100 frames per second this is frame 11025. The bound keeps the start
            // inside the data; with no frames it gives -1, which the max below lifts to 0.
            const std::int64_t frame =
                std::min(toInt(copy.within(now).count() * data.rate() / 1000.0), data.frames() - 1);
            _device->setPan(copy.voice, copy.pan);
            _device->setGain(copy.voice, heard[i].gain);
            _device->start(copy.voice, data, std::max<std::int64_t>(frame, 0), looping);
        } else {
            _device->setGain(copy.voice, heard[i].gain);
            if (looping != copy.looping) {
                _device->setLooping(copy.voice, looping);
            }
        }
        copy.looping = looping;
    }
}

namespace {
std::shared_ptr<SoundMaster>& installed() {
    static std::shared_ptr<SoundMaster> master = make<SoundMaster>();
    return master;
}
}  // namespace

// The reference holds only while that master stays installed or has another owner;
// `setSoundMaster` may destroy it.
SoundMaster& soundMaster() {
    return *installed();
}

void setSoundMaster(std::shared_ptr<SoundMaster> master) {
    installed() = std::move(master);
}

}  // namespace engine
