#pragma once
/// A named set of sounds that are muted, turned down and stopped together, such as the music or the effects.
/// A group plays the sounds registered in it and also those registered on the master object: a sound
/// preloaded there and looked up through a group plays through that group.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/SoundInstance.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class SoundMaster;

class SoundGroup final : public Object {
public:
    static constexpr int DEFAULT_FX_COPIES = 3;

    SoundGroup(std::weak_ptr<SoundMaster> master, std::string name);

    const std::string& name() const { return _name; }

    /// Registers the file under `id` in this group and returns at once; it decodes in the background. A second
    /// registration of an id keeps its instance and gives it the new file.
    void loadSound(const std::string& path, const std::string& id);
    /// Forgets `id`; with `dispose` its decoded samples go too once no copy plays them. An instance obtained
    /// before stays usable: it finishes what it plays and takes fades, and a new play lasts nothing.
    void removeSound(const std::string& id, bool dispose = true);
    /// The instance of `id`, registered in this group or on the master object; none when registered nowhere.
    /// The instance then plays through this group.
    std::shared_ptr<SoundInstance> getSound(const std::string& id);

    /// Plays `id` through this group and returns its instance, or none when the id is registered nowhere.
    /// - `volume`: the starting volume;
    /// - `fadeIn`: the volume rises from 0 to `volume` over this time (0: starts at `volume`);
    /// - `loops`: repetitions after the first play, SoundInstance::ENDLESS to repeat until stopped;
    /// - `maxInstances`: copies of it sounding at once, the oldest giving way;
    /// - `restart`: stop the copies already sounding first, so that it starts over alone;
    /// - `priority`: when the mixer's voices run short, it keeps one before the sounds without priority.
    std::shared_ptr<SoundInstance> play(const std::string& id, double volume = 1, Ms fadeIn = 0ms, int loops = 0,
                                        int maxInstances = 1, bool restart = false, bool priority = false);
    /// Plays `id` once at `volume`, panned from -1 (left) to 1 (right), as one of at most `maxInstances` copies.
    std::shared_ptr<SoundInstance> playFx(const std::string& id, double volume = 1, double pan = 0,
                                          int maxInstances = DEFAULT_FX_COPIES);

    /// While muted the group's sounds go on silently.
    bool mute() const { return _mute; }
    void setMute(bool mute) { _mute = mute; }
    /// Scales the group's sounds, like each instance's volume.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// Stops every sound playing through this group.
    void stopAll();

private:
    std::shared_ptr<SoundGroup> me();

    std::weak_ptr<SoundMaster> _master;
    std::string _name;
    std::map<std::string, std::shared_ptr<SoundInstance>, std::less<>> _sounds;
    bool _mute = false;
    double _volume = 1;
};

}  // namespace engine
