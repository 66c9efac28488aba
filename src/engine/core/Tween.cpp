/*
 * Moves numbers towards their end values as a clock advances. The two creating methods queue a
 * tween; update then has step wait out the delay, call start once, and let apply write the values
 * of the moment. Cancelling, or losing the last property to another tween, only sets ended, and
 * complete is the one place that runs onComplete. The outermost update erases ended tweens, so
 * indices into _tweens hold while callbacks run, but pointers do not once a tween is added.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {

TweenId Tweens::to(const Object* owner, Ms duration, std::vector<std::pair<Property, double>> ends,
                   TweenOptions options) {
    Running tween;
    tween.owner = WeakOwner(owner);
    tween.duration = duration;
    for (auto& [property, end] : ends) {
        // The start of 0 is a placeholder; start reads the real value when the delay is over.
        tween.channels.push_back(Channel{std::move(property), 0, end, false});
    }
    tween.options = std::move(options);
    return add(std::move(tween));
}

TweenId Tweens::fromTo(const Object* owner, Ms duration, std::vector<std::tuple<Property, double, double>> values,
                       TweenOptions options) {
    Running tween;
    tween.owner = WeakOwner(owner);
    tween.duration = duration;
    for (auto& [property, start, end] : values) {
        // Written at once, even if the tween has a delay, and before the move below empties
        // property.
        property.set(start);
        tween.channels.push_back(Channel{std::move(property), start, end, true});
    }
    tween.options = std::move(options);
    return add(std::move(tween));
}

TweenId Tweens::add(Running tween) {
    tween.id = _nextId++;
    tween.startAt = _now() + tween.options.delay;
    _tweens.push_back(std::move(tween));
    return _tweens.back().id;
}

Tweens::Running* Tweens::find(TweenId id) {
    auto it = std::find_if(_tweens.begin(), _tweens.end(), [id](const Running& t) { return t.id == id; });
    // An ended tween counts as gone although it stays in the list until an update erases it. The
    // pointer holds only until the list grows or is cleaned.
    return it == _tweens.end() || it->ended ? nullptr : &*it;
}

const Tweens::Running* Tweens::find(TweenId id) const {
    return const_cast<Tweens*>(this)->find(id);
}

void Tweens::cancel(TweenId id) {
    if (Running* tween = find(id)) {
        tween->ended = true;
    }
}

void Tweens::cancelTarget(const void* target) {
    for (auto& tween : _tweens) {
        for (const auto& channel : tween.channels) {
            if (channel.property.target == target) {
                // Ends the tween whole, including channels that move other targets, and without
                // onComplete.
                tween.ended = true;
            }
        }
    }
}

void Tweens::cancelOwner(const Object* owner) {
    for (auto& tween : _tweens) {
        if (tween.owner.raw() == owner) {
            tween.ended = true;
        }
    }
}

void Tweens::clear() {
    for (auto& tween : _tweens) {
        tween.ended = true;
    }
}

bool Tweens::isTweening(const void* target) const {
    for (const auto& tween : _tweens) {
        if (tween.ended) {
            continue;
        }
        for (const auto& channel : tween.channels) {
            if (channel.active && channel.property.target == target) {
                return true;
            }
        }
    }
    return false;
}

bool Tweens::isRunning(TweenId id) const {
    return find(id) != nullptr;
}

std::size_t Tweens::size() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const Running& t) { return !t.ended; }));
}

void Tweens::start(Running& tween) {
    tween.started = true;
    for (auto& channel : tween.channels) {
        if (!channel.fixedStart) {
            channel.start = channel.property.get();
        }
        // The newest tween of a property wins: older ones let go of it.
        for (auto& other : _tweens) {
            // Tweens still in their delay keep their channels; when they start, they take the
            // property over in turn.
            if (&other == &tween || other.ended || !other.started) {
                continue;
            }
            bool anyLeft = false;
            for (auto& theirs : other.channels) {
                if (theirs.active && theirs.property.target == channel.property.target &&
                    theirs.property.name == channel.property.name) {
                    theirs.active = false;
                }
                anyLeft = anyLeft || theirs.active;
            }
            if (!anyLeft) {
                other.ended = true;
            }
        }
    }
}

void Tweens::apply(Running& tween, double progress) {
    const double eased = ease(tween.options.ease, progress);
    for (auto& channel : tween.channels) {
        if (!channel.active) {
            continue;
        }
        // Land exactly on both ends: start + (end - start) need not equal end.
        double value = eased <= 0      ? channel.start
                       : progress >= 1 ? channel.end
                                       : channel.start + (channel.end - channel.start) * eased;
        channel.property.set(value);
    }
}

bool Tweens::step(Running& tween, Ms now) {
    if (now < tween.startAt) {
        return false;
    }
    if (!tween.started) {
        start(tween);
    }
    // A duration of 0 counts as infinitely many plays, so a tween with finite repeats ends on its
    // first step.
    const double plays = tween.duration.count() > 0 ? (now - tween.startAt) / tween.duration : INFINITY;
    const bool endless = tween.options.repeats < 0;
    const double lastPlay = endless ? INFINITY : tween.options.repeats;
    // Example with 200 ms, one repeat and yoyo: 250 ms after the start plays is 1.25, so whole is
    // 1 and the progress of 0.25 is turned into 0.75. At 400 ms plays reaches 2; the last play ran
    // backwards, so apply gets 0.
    if (plays >= lastPlay + 1) {
        const bool backwards = tween.options.yoyo && static_cast<long long>(lastPlay) % 2 == 1;
        apply(tween, backwards ? 0 : 1);
        return true;
    }
    const double whole = std::floor(plays);
    double progress = plays - whole;
    if (tween.options.yoyo && static_cast<long long>(whole) % 2 == 1) {
        progress = 1 - progress;
    }
    apply(tween, progress);
    return false;
}

void Tweens::complete(Running& tween) {
    tween.ended = true;
    if (tween.options.onComplete) {
        // Moved out first, because the callback may add tweens and so move this one. With ended
        // already set, finishing this tween again from inside the callback does nothing.
        auto onComplete = std::move(tween.options.onComplete);
        onComplete();
    }
}

void Tweens::finish(TweenId id) {
    Running* tween = find(id);
    if (tween == nullptr) {
        return;
    }
    if (!tween->started) {
        // Even during the delay, the start values are read and older tweens let go of the shared
        // properties before the jump.
        start(*tween);
    }
    // An odd number of yoyo repeats finishes back at the start: one repeat goes out and back. An
    // endless tween jumps to its end values.
    const bool backwards = tween->options.yoyo && tween->options.repeats > 0 && tween->options.repeats % 2 == 1;
    apply(*tween, backwards ? 0 : 1);
    complete(*tween);
}

void Tweens::update() {
    const Ms now = _now();
    ++_depth;
    // Tweens added by callbacks lie beyond count and wait for a later update.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_tweens[i].ended) {
            continue;
        }
        auto pinned = _tweens[i].owner.pin();
        if (!pinned || pinned->isDestroyed()) {
            _tweens[i].ended = true;
            continue;
        }
        const bool done = step(_tweens[i], now);
        // Callbacks may add tweens, so the vector may move: reach the tween by index again after each.
        if (_tweens[i].started && _tweens[i].options.onStep && !_tweens[i].ended) {
            // Copied and not moved, since the next step needs it again.
            auto onStep = _tweens[i].options.onStep;
            onStep();
        }
        if (done && !_tweens[i].ended) {
            complete(_tweens[i]);
        }
    }
    // A nested update must not erase: that would shift the indices the outer loop is using.
    if (--_depth == 0) {
        std::erase_if(_tweens, [](const Running& t) { return t.ended; });
    }
}

Tweens& tweens() {
    static Tweens instance([] { return clock().now(); });
    return instance;
}

}  // namespace engine
