#pragma once
/// When a townsperson drops the next gift: the first comes between half and all of one interval into the match,
/// and the next one whole interval after the last was picked up, so no more than `maxDrops` lie about at once.

#include <functional>

namespace game {

class PowerupTimer {
public:
    /// `dropInterval` in game ms; 0 or less never drops.
    PowerupTimer(std::function<void()> dropFunction, double dropInterval, int maxDrops = 1);

    /// Drops when the time has come and room is left; the owner calls it each frame.
    void update();
    /// A dropped gift is gone (picked up): one more may come, one interval from now.
    void decrement();
    void destroy() { _drop = nullptr; }

    int dropsOut() const { return _dropsOut; }
    double nextDropTime() const { return _nextDrop; }
    /// The match clock was moved by `delta` ms: the next drop keeps its distance from now.
    void shiftTime(double delta) { _nextDrop += delta; }

    double interval;

private:
    std::function<void()> _drop;
    int _maxDrops;
    int _dropsOut = 0;
    double _nextDrop;
};

}  // namespace game
