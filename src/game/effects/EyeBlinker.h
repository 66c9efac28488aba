#pragma once
/// Blinking eyes for whoever has them (the hero, the town pet, the mages' guild, the butcher): now and then the
/// eyes close for a tenth of a second, sometimes twice in a row. The blinks come at random moments of game time,
/// so a paused match never blinks.

#include <functional>

#include "engine/core/Object.h"

namespace game {

class EyeBlinker : public engine::Object {
public:
    using Eyes = std::function<void()>;

    /// Schedules the first blink from the match's time now.
    EyeBlinker(Eyes closeEyes, Eyes openEyes);
    void init() override;

    /// The owner calls it every frame: once the blink is due the eyes close, and open 100 ms later.
    void update();
    /// No pending closing or opening, and neither function kept.
    void destroy() override;

    /// Game ms of the next blink.
    double nextBlink() const { return _nextBlink; }
    /// The match clock was moved by `delta` ms: the next blink keeps its distance from now.
    void shiftTime(double delta) { _nextBlink += delta; }

private:
    void scheduleNext();
    void closeEyes();
    void openEyes();

    Eyes _closeEyes;
    Eyes _openEyes;
    double _nextBlink = 0;
};

}  // namespace game
