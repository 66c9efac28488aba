#pragma once
/// The display's animation clock: it advances the clips, particle systems and tweens added to it by the elapsed
/// seconds every frame. A screen change clears it, so nothing of one screen animates on the next; the wall-clock
/// `tweens()` survive that.

#include <memory>
#include <vector>

#include "engine/core/Tween.h"

namespace engine {

/// Something that moves with the animation clock.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

class AnimationClock {
public:
    AnimationClock();

    /// Held weakly: an animatable whose memory goes leaves by itself. Adding twice is ignored.
    void add(const std::shared_ptr<Animatable>& animatable);
    void remove(const Animatable* animatable);
    bool contains(const Animatable* animatable) const;
    /// Removes every animatable and tween.
    void clear();

    void advance(Ms elapsed);
    Ms time() const { return _time; }
    /// Tweens on this clock's time; they stop with it.
    Tweens& tweens() { return _tweens; }

private:
    struct Entry {
        const Animatable* raw;
        std::weak_ptr<Animatable> weak;
        bool removed = false;
    };
    std::vector<Entry> _entries;
    Ms _time{0};
    Tweens _tweens;
    bool _advancing = false;
};

}  // namespace engine
