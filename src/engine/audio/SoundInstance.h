#pragma once
/// One registered sound, as the game holds it: played, faded, paused and stopped by its callers, and the very
/// object that every look-up of its id returns. It may sound as several copies at once. Its timing is the
/// program's clock, not the mixer's, so that rules that wait for a sound's end behave the same with or without
/// a device, muted or not, and whether or not its file could be read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace engine {

class SoundData;
class SoundGroup;
class SoundMaster;

class SoundInstance final : public Object {
public:
    static constexpr Ms DEFAULT_FADE = 1000ms;
    static constexpr int ENDLESS = -1;  // `loops` for a sound that repeats until stopped

    SoundInstance(std::weak_ptr<SoundMaster> master, std::string id);
    ~SoundInstance() override;

    const std::string& id() const { return _id; }
    /// The length of one play; 0 while loading and for a file that could not be read.
    Ms duration() const;

    /// Starts a copy of the sound at `volume` (the instance's volume from now on), `startTime` into it, played
    /// `loops` more times after the first (ENDLESS: until stopped). With `maxInstances` copies already sounding,
    /// the oldest gives way. Plays through the group that last looked it up or registered it.
    std::shared_ptr<SoundInstance> play(double volume = 1, Ms startTime = 0ms, int loops = 0, int maxInstances = 1);
    /// Fades the volume from where it is to `volume`. At the end the sound keeps playing, unless the volume is 0
    /// and `stopAtZero` is set.
    std::shared_ptr<SoundInstance> fadeTo(double volume, Ms duration = DEFAULT_FADE, bool stopAtZero = true);
    /// Sets the volume to `from`, then fades as `fadeTo`.
    std::shared_ptr<SoundInstance> fadeFrom(double from, double to, Ms duration = DEFAULT_FADE, bool stopAtZero = true);

    /// The volume the caller gave, before group and master; may be above 1. Reading it during a fade gives the
    /// faded value of now; writing it ends the fade.
    double volume() const;
    void setVolume(double volume);
    bool isFading() const { return _fade.has_value(); }

    /// Within the newest copy's current play. Setting it moves that copy there (0 rewinds to the first play).
    Ms position() const;
    void setPosition(Ms position);

    /// Some copy is sounding (not paused, not stopped, not at its end).
    bool isPlaying() const;
    bool isPaused() const;
    int copies() const { return static_cast<int>(_copies.size()); }
    /// Copies holding a voice of the mixer now; a silent or paused copy holds none.
    int voices() const;

    /// Holds every copy where it is; its end waits.
    void pause();
    /// Goes on where `pause` stopped.
    void resume();
    /// Silences every copy at once; `soundCompleted` does not fire.
    void stop();
    /// Stops, and plays no more.
    void destroy() override;

    /// Dispatched when a copy reaches its end, by the clock.
    Signal<SoundInstance*> soundCompleted;

private:
    friend class SoundGroup;
    friend class SoundMaster;

    struct Copy {
        std::shared_ptr<SoundData> data;
        Ms startedAt{0};  // when position 0 of the first play was, moved on by pauses; the start offset while waiting
        bool waiting = false;  // its file is still decoding: its clock starts when the file is ready
        std::optional<Ms> pausedAt;
        int loops = 0;
        double pan = 0;
        std::weak_ptr<SoundGroup> group;
        bool priority = false;
        std::uint64_t serial = 0;
        int voice = -1;
        bool looping = false;

        Ms elapsed(Ms now) const;
        bool settled() const;
        Ms length() const;
        bool ended(Ms now) const;
        bool inLastPlay(Ms now) const;
        Ms within(Ms now) const;
    };
    struct Fade {
        double from = 0;
        double to = 0;
        Ms startedAt{0};
        Ms duration{0};
        bool stopAtZero = true;
    };
    struct PlayOptions {
        double pan = 0;
        std::weak_ptr<SoundGroup> group;
        bool priority = false;
    };

    std::shared_ptr<SoundInstance> start(double volume, Ms startTime, int loops, int maxInstances,
                                         const PlayOptions& options);
    void setData(std::shared_ptr<SoundData> data) { _data = std::move(data); }
    void releaseData() { _data.reset(); }
    void setGroup(std::weak_ptr<SoundGroup> group) { _group = std::move(group); }
    /// Ends a fade that is over, stopping the sound when it ended silent and was told to.
    void advanceFade(Ms now);
    /// Starts the clocks of copies whose file has just been decoded.
    void startWaiting(Ms now);
    /// Takes the copies that have reached their end out; returns how many.
    int removeEnded(Ms now);
    void releaseVoice(Copy& copy);
    std::shared_ptr<SoundInstance> me();

    std::weak_ptr<SoundMaster> _master;
    std::string _id;
    std::shared_ptr<SoundData> _data;
    std::weak_ptr<SoundGroup> _group;
    std::vector<Copy> _copies;
    double _volume = 1;
    std::optional<Fade> _fade;
};

}  // namespace engine
