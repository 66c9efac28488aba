/*
 * Keeps the copies of one sound and works out their place, end and fade from clock times instead
 * of asking the mixer. A start adds a copy and puts the instance on the master's active list; the
 * master's update then starts waiting clocks, ends fades, takes out ended copies and deals voices.
 * A copy's place is now, or its pause time, minus `startedAt`, so pausing, resuming and seeking
 * only move these times and give voices back.
 */
#include "engine/audio/SoundInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundData.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundMaster.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {

// A finite loop stops repeating in the mixer only once the clock is this far into its last play, so that a
// mixer a little behind the clock does not end a play early.
constexpr Ms LAST_PLAY_MARGIN = 100ms;

Ms now() {
    return clock().now();
}

}  // namespace

// While waiting, `startedAt` holds the negated start offset: a copy started 500 ms in has -500 and
// reads as 500 elapsed, whatever the time.
Ms SoundInstance::Copy::elapsed(Ms at) const {
    if (waiting) {
        return -startedAt;
    }
    return (pausedAt ? *pausedAt : at) - startedAt;
}

bool SoundInstance::Copy::settled() const {
    return !data || data->settled();
}

Ms SoundInstance::Copy::length() const {
    return data ? data->duration() : Ms{0};
}

// A copy of 1000 ms with `loops` 2 ends at 3000. One without data has length 0 and ends at once
// unless endless; one still decoding cannot end.
bool SoundInstance::Copy::ended(Ms at) const {
    return settled() && loops >= 0 && elapsed(at) >= length() * (loops + 1);
}

// With 1000 ms and 2 loops this turns true at 2100. Half the length caps the margin for short
// sounds: at 120 ms it is 60, still inside the last play.
bool SoundInstance::Copy::inLastPlay(Ms at) const {
    if (loops < 0) {
        return false;
    }
    const Ms margin = std::min(LAST_PLAY_MARGIN, length() / 2);
    return elapsed(at) >= length() * loops + margin;
}

Ms SoundInstance::Copy::within(Ms at) const {
    const Ms length = this->length();
    const Ms gone = std::max(elapsed(at), Ms{0});
    // A zero length would make fmod return NaN.
    if (length <= Ms{0}) {
        return Ms{0};
    }
    if (loops == 0) {
        return std::min(gone, length);
    }
    return Ms{std::fmod(gone.count(), length.count())};
}

SoundInstance::SoundInstance(std::weak_ptr<SoundMaster> master, std::string id)
    : _master(std::move(master)), _id(std::move(id)) {}

SoundInstance::~SoundInstance() = default;

std::shared_ptr<SoundInstance> SoundInstance::me() {
    return std::static_pointer_cast<SoundInstance>(self());
}

Ms SoundInstance::duration() const {
    return _data ? _data->duration() : Ms{0};
}

std::shared_ptr<SoundInstance> SoundInstance::play(double volume, Ms startTime, int loops, int maxInstances) {
    return start(volume, startTime, loops, maxInstances, {0, _group, false});
}

std::shared_ptr<SoundInstance> SoundInstance::start(double volume, Ms startTime, int loops, int maxInstances,
                                                    const PlayOptions& options) {
    if (isDestroyed()) {
        return me();
    }
    setVolume(volume);
    const std::size_t limit = static_cast<std::size_t>(std::max(maxInstances, 1));
    // Copies pushed out here are gone before `removeEnded` can count them, so they dispatch no
    // `soundCompleted`. A limit below 1 counts as 1.
    while (_copies.size() >= limit) {
        releaseVoice(_copies.front());
        _copies.erase(_copies.begin());
    }
    auto master = _master.lock();
    Copy copy;
    copy.data = _data;
    copy.waiting = copy.data && !copy.data->settled();
    copy.startedAt = (copy.waiting ? Ms{0} : now()) - std::max(startTime, Ms{0});
    copy.loops = loops < 0 ? ENDLESS : loops;
    copy.pan = options.pan;
    copy.group = options.group;
    copy.priority = options.priority;
    copy.serial = master ? master->nextSerial() : 0;
    _copies.push_back(std::move(copy));
    if (master) {
        master->activate(me());
    }
    return me();
}

std::shared_ptr<SoundInstance> SoundInstance::fadeTo(double volume, Ms duration, bool stopAtZero) {
    return fadeFrom(this->volume(), volume, duration, stopAtZero);
}

std::shared_ptr<SoundInstance> SoundInstance::fadeFrom(double from, double to, Ms duration, bool stopAtZero) {
    _volume = from;
    _fade = Fade{from, to, now(), duration, stopAtZero};
    // A fade of no duration ends right here, and may stop the copies before this returns.
    advanceFade(now());
    return me();
}

double SoundInstance::volume() const {
    if (!_fade) {
        return _volume;
    }
    const Fade& fade = *_fade;
    if (fade.duration <= Ms{0}) {
        return fade.to;
    }
    const double t = std::clamp((now() - fade.startedAt) / fade.duration, 0.0, 1.0);
    return fade.from + (fade.to - fade.from) * t;
}

void SoundInstance::setVolume(double volume) {
    _fade.reset();
    _volume = volume;
}

void SoundInstance::advanceFade(Ms at) {
    if (!_fade || at - _fade->startedAt < _fade->duration) {
        return;
    }
    const Fade fade = *_fade;
    _fade.reset();
    _volume = fade.to;
    if (fade.to <= 0 && fade.stopAtZero) {
        stop();
    }
}

Ms SoundInstance::position() const {
    return _copies.empty() ? Ms{0} : _copies.back().within(now());
}

void SoundInstance::setPosition(Ms position) {
    if (_copies.empty()) {
        return;
    }
    Copy& copy = _copies.back();
    // The reference time must be the one `elapsed` uses in the same state, or the new position
    // would be off by the time spent waiting or paused.
    const Ms at = copy.waiting ? Ms{0} : copy.pausedAt ? *copy.pausedAt : now();
    copy.startedAt = at - std::max(position, Ms{0});
    // The mixer takes the new place when the voice is given again.
    releaseVoice(copy);
}

// A copy waiting for its file counts as playing, since it cannot have ended.
bool SoundInstance::isPlaying() const {
    const Ms at = now();
    return std::any_of(_copies.begin(), _copies.end(),
                       [at](const Copy& copy) { return !copy.pausedAt && !copy.ended(at); });
}

bool SoundInstance::isPaused() const {
    return !_copies.empty() &&
           std::all_of(_copies.begin(), _copies.end(), [](const Copy& copy) { return copy.pausedAt.has_value(); });
}

int SoundInstance::voices() const {
    return static_cast<int>(
        std::count_if(_copies.begin(), _copies.end(), [](const Copy& copy) { return copy.voice >= 0; }));
}

void SoundInstance::pause() {
    const Ms at = now();
    for (Copy& copy : _copies) {
        if (!copy.pausedAt) {
            copy.pausedAt = at;
            releaseVoice(copy);
        }
    }
}

void SoundInstance::resume() {
    const Ms at = now();
    for (Copy& copy : _copies) {
        if (copy.pausedAt) {
            // Started at 1000, paused at 1500 and resumed at 4000, `startedAt` becomes 3500 and
            // the copy goes on 500 ms in. A waiting copy has no clock time to shift yet.
            if (!copy.waiting) {
                copy.startedAt += at - *copy.pausedAt;
            }
            copy.pausedAt.reset();
        }
    }
}

void SoundInstance::stop() {
    for (Copy& copy : _copies) {
        releaseVoice(copy);
    }
    _copies.clear();
}

void SoundInstance::destroy() {
    stop();
    Object::destroy();
}

void SoundInstance::startWaiting(Ms at) {
    for (Copy& copy : _copies) {
        if (copy.waiting && copy.settled()) {
            copy.waiting = false;
            // The negative offset becomes a clock time: -500 plus 2000 gives 1500. A copy paused
            // while waiting counts from its pause, and `resume` adds the rest.
            copy.startedAt += copy.pausedAt ? *copy.pausedAt : at;
        }
    }
}

int SoundInstance::removeEnded(Ms at) {
    int ended = 0;
    for (auto it = _copies.begin(); it != _copies.end();) {
        if (it->ended(at)) {
            releaseVoice(*it);
            it = _copies.erase(it);
            ++ended;
        } else {
            ++it;
        }
    }
    return ended;
}

// The index is forgotten even when the master is gone, so a second call does nothing.
void SoundInstance::releaseVoice(Copy& copy) {
    if (copy.voice < 0) {
        return;
    }
    if (auto master = _master.lock()) {
        master->device().release(copy.voice);
    }
    copy.voice = -1;
}

}  // namespace engine
