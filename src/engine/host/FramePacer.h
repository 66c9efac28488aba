#pragma once
/// Decides when the next frame is due, so that the game ticks at its own rate (60 a second) whatever the display
/// refreshes at. A loop that falls far behind drops the lost frames instead of racing to catch up.

#include "engine/core/Time.h"

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double rate = 60) { setRate(rate); }

    /// Frames a second; takes effect from the next frame.
    void setRate(double rate);
    double rate() const { return _rate; }
    Ms interval() const { return Ms(1000.0 / _rate); }

    /// Whether a frame is due at `now`; when it is, it is counted as run. At most one a call.
    bool take(Ms now);
    /// How long until the next frame is due (0 when it is).
    Ms untilNext(Ms now) const;
    /// When the next frame is due; now when none has run yet.
    Ms nextAt(Ms now) const { return _started ? dueAt(_frame) : now; }
    /// The time between the frame just taken and the one before it.
    Ms elapsed() const { return _elapsed; }

private:
    /// Frame times are counted from a base, not summed, so that they stay exact: frame 3 at 60 is at 50 ms.
    Ms dueAt(long frame) const { return _base + Ms(static_cast<double>(frame) * 1000.0 / _rate); }

    double _rate = 60;
    bool _started = false;
    Ms _base{0};
    long _frame = 0;  // the next frame due, counted from the base
    Ms _last{0};
    Ms _elapsed{0};
};

}  // namespace engine
