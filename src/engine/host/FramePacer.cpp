#include "engine/host/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double SLOWEST_RATE = 0.1;   // frames a second
constexpr int MOST_FRAMES_BEHIND = 4;  // beyond this the loop stops catching up
}  // namespace

void FramePacer::setRate(double rate) {
    _rate = std::max(rate, SLOWEST_RATE);
    // The next frame is one new interval after the last: at once if that has passed.
    if (_started) {
        _base = _last;
        _frame = 1;
    }
}

bool FramePacer::take(Ms now) {
    if (!_started) {
        _started = true;
        _base = now;
        _frame = 1;
        _last = now;
        _elapsed = Ms(0);  // the first frame follows no other
        return true;
    }
    if (now < dueAt(_frame)) {
        return false;
    }
    _elapsed = now - _last;
    _last = now;
    ++_frame;
    if (now - dueAt(_frame) > interval() * MOST_FRAMES_BEHIND) {
        _base = now;
        _frame = 1;
    }
    return true;
}

Ms FramePacer::untilNext(Ms now) const {
    if (!_started) {
        return Ms(0);
    }
    return std::max(Ms(0), dueAt(_frame) - now);
}

}  // namespace engine
