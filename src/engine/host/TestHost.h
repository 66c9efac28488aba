#pragma once
/// The host of tests and the playtest driver: a window that is never shown (SDL's "offscreen" driver still gives a
/// GL context), a mixer that renders into memory instead of a sound device, only virtual pads, and a manual clock
/// that moves exactly one frame interval a frame. Before the clock moves, whatever is decoding is finished, so
/// that the same input gives the same run every time, however fast the machine.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/host/Host.h"
#include "engine/host/VirtualPads.h"

namespace engine {

class TestHost final : public Host {
public:
    /// The window is always hidden and on the offscreen driver, whatever the options say.
    explicit TestHost(Options options = {});

    /// Advances the clock by one frame interval and runs a turn, which runs that frame.
    void step();
    /// Steps until the clock has moved on by `duration` (at least one frame unless it is 0).
    void run(Ms duration);
    /// Whether frames draw and swap; off by default, as a playtest draws only for shots.
    void setDrawing(bool drawing) { _drawing = drawing; }
    /// Adds a way to finish files still decoding, run before the clock moves; the sound files' is there from the
    /// start, and the game adds its loaders'.
    void addSettle(std::function<void()> settle) { _settles.push_back(std::move(settle)); }

    ManualClock& time() { return *_clock; }
    VirtualPads& virtualPads() { return _virtualPads; }

protected:
    bool draws() const override { return _drawing; }
    /// The mixer is driven frame by frame, as a sound device would pull it.
    void framed(Ms elapsed) override;

private:
    std::shared_ptr<ManualClock> _clock;
    VirtualPads _virtualPads;
    bool _drawing = false;
    std::vector<std::function<void()>> _settles;
};

}  // namespace engine
