#include "engine/display/scroll/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"

namespace engine {

namespace {

constexpr double FRAME_MS = 1000.0 / 60;     // friction and springs are given per frame at this rate
constexpr Ms VELOCITY_WINDOW = 100ms;        // a throw takes the finger's speed over this last stretch
constexpr double RESTING_SPEED = 0.01;       // px per ms; slower than this a throw is over
constexpr double OVERSCROLL_FRICTION = 0.5;  // the share of its speed a throw keeps each frame past an end
constexpr double RETURN_KEEP = 0.8;          // the share of the overshoot left after each frame of springing back
constexpr double RETURN_CLOSE = 0.5;         // px; this close to its end the spring lets go and the content sits
constexpr std::size_t MOST_SAMPLES = 64;     // touch points kept for the throw's speed

double framesIn(Ms elapsed) {
    return elapsed.count() / FRAME_MS;
}

/// How far a speed that keeps `keep` of itself each frame carries in `elapsed`, and what speed is left.
double glide(double& velocity, double keep, Ms elapsed) {
    const double frames = framesIn(elapsed);
    const double kept = std::pow(keep, frames);
    const double distance =
        keep > 0 && keep < 1 ? velocity * FRAME_MS * (kept - 1) / std::log(keep) : velocity * elapsed.count() * kept;
    velocity *= kept;
    return distance;
}

/// How far a speed carries before friction stops it.
double reach(double velocity, double keep) {
    return keep > 0 && keep < 1 ? velocity * FRAME_MS / -std::log(keep) : 0;
}

}  // namespace

double Scroller::Axis::fraction() const {
    const double range = -low();
    return range > 0 ? clamp(-position / range, 0, 1) : 0;
}

double Scroller::Axis::overshoot() const {
    return position > 0 ? position : position < low() ? position - low() : 0;
}

double Scroller::Axis::nearestEnd() const {
    return clamp(position, low(), 0);
}

Scroller::Scroller(ScrollerSettings settings) : _settings(settings) {}

void Scroller::setViewport(double width, double height) {
    _axes[0].viewport = width;
    _axes[1].viewport = height;
    for (auto& axis : _axes) {
        settle(axis);
    }
}

void Scroller::setContent(double width, double height) {
    _axes[0].content = width;
    _axes[1].content = height;
    for (auto& axis : _axes) {
        settle(axis);
    }
}

void Scroller::setPosition(double x, double y) {
    stop();
    _axes[0].position = x;
    _axes[1].position = y;
}

void Scroller::scrollTo(double x, double y, bool animated) {
    const double targets[2] = {x, y};
    for (int i = 0; i < 2; ++i) {
        Axis& axis = _axes[i];
        const double target = clamp(targets[i], axis.low(), 0);
        axis.motion = Motion::None;
        if (animated) {
            animate(axis, target);
        } else {
            axis.position = target;
        }
    }
}

void Scroller::touchBegan(double x, double y, Ms time) {
    stop();
    _touching = true;
    _dragging = false;
    _beganX = x;
    _beganY = y;
    _samples.clear();
    _samples.push_back({x, y, time});
}

void Scroller::touchMoved(double x, double y, Ms time) {
    if (!_touching) {
        return;
    }
    if (_samples.size() >= MOST_SAMPLES) {
        _samples.erase(_samples.begin());
    }
    _samples.push_back({x, y, time});
    if (!_dragging) {
        const double dx = _settings.horizontal ? x - _beganX : 0;
        const double dy = _settings.vertical ? y - _beganY : 0;
        if (std::hypot(dx, dy) <= _settings.holdDistance || (dx == 0 && dy == 0)) {
            return;
        }
        // The content follows only the movement past the hold distance, so it does not jump when the drag starts.
        _dragging = true;
        const double distance = std::hypot(dx, dy);
        const double past = std::max(0.0, _settings.holdDistance) / distance;
        _axes[0].dragOrigin = _beganX + dx * past;
        _axes[1].dragOrigin = _beganY + dy * past;
        for (auto& axis : _axes) {
            axis.dragStart = unresisted(axis, axis.position);
        }
    }
    if (_settings.horizontal) {
        follow(_axes[0], x);
    }
    if (_settings.vertical) {
        follow(_axes[1], y);
    }
}

void Scroller::touchEnded(double x, double y, Ms time) {
    if (!_touching) {
        return;
    }
    touchMoved(x, y, time);
    _touching = false;
    double velocity[2] = {0, 0};
    const Sample& last = _samples.back();
    const auto first = std::find_if(_samples.begin(), _samples.end(),
                                    [&](const Sample& sample) { return last.time - sample.time <= VELOCITY_WINDOW; });
    const double span = (last.time - first->time).count();
    if (_dragging && span > 0) {
        velocity[0] = (last.x - first->x) / span;
        velocity[1] = (last.y - first->y) / span;
    }
    release(_axes[0], _settings.horizontal ? velocity[0] : 0);
    release(_axes[1], _settings.vertical ? velocity[1] : 0);
}

void Scroller::stop() {
    for (auto& axis : _axes) {
        axis.motion = Motion::None;
        axis.velocity = 0;
    }
}

bool Scroller::moving() const {
    return _axes[0].motion != Motion::None || _axes[1].motion != Motion::None;
}

void Scroller::advance(Ms elapsed) {
    if (elapsed.count() <= 0) {
        return;
    }
    for (auto& axis : _axes) {
        advance(axis, elapsed);
    }
}

double Scroller::resisted(const Axis& axis, double free) const {
    const double low = axis.low();
    if (!_settings.overscroll) {
        return clamp(free, low, 0);
    }
    const double k = _settings.overscrollResistance;
    return free > 0 ? free * k : free < low ? low + (free - low) * k : free;
}

double Scroller::unresisted(const Axis& axis, double shown) const {
    const double low = axis.low();
    const double k = _settings.overscrollResistance;
    if (!_settings.overscroll || k <= 0) {
        return shown;
    }
    return shown > 0 ? shown / k : shown < low ? low + (shown - low) / k : shown;
}

void Scroller::follow(Axis& axis, double finger) {
    axis.position = resisted(axis, axis.dragStart + (finger - axis.dragOrigin));
}

void Scroller::release(Axis& axis, double velocity) {
    const double snap = snapOf(axis);
    if (snap > 0 && axis.overshoot() == 0) {
        // Rest on the page nearest to where the throw would have carried the content.
        const double rest = axis.position + reach(velocity, _settings.friction);
        animate(axis, clamp(std::round(rest / snap) * snap, axis.low(), 0));
        return;
    }
    if (std::abs(velocity) >= RESTING_SPEED) {
        axis.velocity = velocity;
        axis.motion = Motion::Throw;
        return;
    }
    settle(axis);
}

void Scroller::animate(Axis& axis, double target) {
    axis.from = axis.position;
    axis.to = target;
    axis.animated = Ms{0};
    axis.velocity = 0;
    axis.motion = axis.from == target ? Motion::None : Motion::Animate;
}

/// An idle axis past an end springs back to it; one on pages comes to rest on the nearest.
void Scroller::settle(Axis& axis) {
    if (_touching || axis.motion != Motion::None) {
        return;
    }
    if (axis.overshoot() != 0) {
        axis.motion = _settings.overscroll ? Motion::Return : Motion::None;
        if (!_settings.overscroll) {
            axis.position = axis.nearestEnd();
        }
        return;
    }
    const double snap = snapOf(axis);
    if (snap > 0) {
        animate(axis, clamp(std::round(axis.position / snap) * snap, axis.low(), 0));
    }
}

void Scroller::advance(Axis& axis, Ms elapsed) {
    switch (axis.motion) {
        case Motion::None:
            break;
        case Motion::Throw:
            advanceThrow(axis, elapsed);
            break;
        case Motion::Return: {
            const double end = axis.nearestEnd();
            axis.position = end + (axis.position - end) * std::pow(RETURN_KEEP, framesIn(elapsed));
            if (std::abs(axis.position - end) < RETURN_CLOSE) {
                axis.position = end;
                axis.motion = Motion::None;
            }
            break;
        }
        case Motion::Animate: {
            axis.animated += elapsed;
            const double progress = std::min(1.0, axis.animated / _settings.animationDuration);
            axis.position = axis.from + (axis.to - axis.from) * ease(_settings.animationEase, progress);
            if (progress >= 1) {
                axis.position = axis.to;
                axis.motion = Motion::None;
            }
            break;
        }
    }
}

void Scroller::advanceThrow(Axis& axis, Ms elapsed) {
    const bool past = axis.overshoot() != 0;
    // Past an end the content brakes hard, and only ever springs back once it has stopped.
    const bool leaving = past && axis.velocity * axis.overshoot() > 0;
    const double keep = past ? (leaving ? OVERSCROLL_FRICTION : _settings.friction) : _settings.friction;
    axis.position += glide(axis.velocity, keep, elapsed);
    if (!_settings.overscroll && axis.overshoot() != 0) {
        axis.position = axis.nearestEnd();
        axis.velocity = 0;
    }
    if (std::abs(axis.velocity) < RESTING_SPEED) {
        axis.velocity = 0;
        axis.motion = Motion::None;
        settle(axis);
    }
}

double Scroller::snapOf(const Axis& axis) const {
    return &axis == &_axes[0] ? _settings.snapX : _settings.snapY;
}

}  // namespace engine
