#include "engine/host/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double SLOWEST_RATE = 0.1;   // frames a second
constexpr int MOST_FRAMES_BEHIND = 4;  // beyond this the loop stops catching up
}  // namespace

void FramePacer::setRate(double rate) {
    const bool slower = rate < _rate;
    _rate = std::max(rate, SLOWEST_RATE);
    // A faster rate is due at once; a slower one waits for its own interval from the last frame.
    if (_started) {
        _next = slower ? _last + interval() : std::min(_next, _last + interval());
    }
}

bool FramePacer::take(Ms now) {
    if (!_started) {
        _started = true;
        _last = now;
        _next = now + interval();
        _elapsed = interval();
        return true;
    }
    if (now < _next) {
        return false;
    }
    _elapsed = now - _last;
    _last = now;
    _next += interval();
    if (now - _next > interval() * MOST_FRAMES_BEHIND) {
        _next = now + interval();
    }
    return true;
}

Ms FramePacer::untilNext(Ms now) const {
    if (!_started) {
        return Ms(0);
    }
    return std::max(Ms(0), _next - now);
}

}  // namespace engine
