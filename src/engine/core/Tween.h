#pragma once
/// Tweens move numbers over time. They end at their owner's `destroy()`, read their start values when their
/// delay is over, and land exactly on their end values. A tween that starts takes over the properties it shares
/// with older tweens, so the newest always wins.

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ease.h"
#include "engine/core/Time.h"

namespace engine {

/// One tweenable number: an object's property, known by target and name.
struct Property {
    const void* target = nullptr;
    std::string_view name;
    std::function<double()> get;
    std::function<void(double)> set;

    /// A plain number; it is its own target.
    static Property of(double& value, std::string_view name = "value") {
        return {&value, name, [&value] { return value; }, [&value](double v) { value = v; }};
    }
};

struct TweenOptions {
    Ms delay{0};
    Ease ease = Ease::Linear;
    /// Plays after the first: 0 plays once, -1 repeats for ever.
    int repeats = 0;
    /// Each repeat runs back the other way.
    bool yoyo = false;
    /// After each step, once the values are set.
    std::function<void()> onStep;
    /// Once, after the end values are set.
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

/// A clock of tweens. The program has one on the wall clock, `tweens()`; the display's animation clock has its own.
class Tweens {
public:
    explicit Tweens(std::function<Ms()> now) : _now(std::move(now)) {}

    /// Tweens each property from its value at the start to the given end.
    TweenId to(const Object* owner, Ms duration, std::vector<std::pair<Property, double>> ends,
               TweenOptions options = {});
    /// Sets each property to its start now, then tweens it to its end.
    TweenId fromTo(const Object* owner, Ms duration, std::vector<std::tuple<Property, double, double>> values,
                   TweenOptions options = {});

    void cancel(TweenId id);
    /// Every tween that moves a property of `target`.
    void cancelTarget(const void* target);
    void cancelOwner(const Object* owner);
    /// Jumps to the end: the end values are set and the completion runs, as if the time had passed.
    void finish(TweenId id);
    bool isTweening(const void* target) const;
    bool isRunning(TweenId id) const;
    void clear();

    /// Steps every tween to the clock's time; its owner calls it once a turn.
    void update();
    std::size_t size() const;

private:
    struct Channel {
        Property property;
        double start = 0;
        double end = 0;
        bool fixedStart = false;
        bool active = true;
    };
    struct Running {
        TweenId id = 0;
        WeakOwner owner;
        Ms startAt{0};
        Ms duration{0};
        TweenOptions options;
        std::vector<Channel> channels;
        int played = 0;
        bool started = false;
        bool ended = false;
    };

    TweenId add(Running tween);
    void start(Running& tween);
    void apply(Running& tween, double progress);
    Running* find(TweenId id);
    const Running* find(TweenId id) const;
    bool step(Running& tween, Ms now);
    void complete(Running& tween);

    std::function<Ms()> _now;
    std::vector<Running> _tweens;
    TweenId _nextId = 1;
    int _depth = 0;
};

/// The tweens of the program's clock: they run on through pauses and screen changes.
Tweens& tweens();

}  // namespace engine
