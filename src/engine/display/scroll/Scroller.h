#pragma once
/// The model behind a strip of content that the player drags with a finger: it follows the finger inside its
/// ends and lags behind it past them, flies on when thrown and slows by friction, springs back to its ends when
/// pulled or thrown past them, and can come to rest on pages. It owns no display object: a view sets its content's
/// position from `x()` and `y()` each frame, and feeds it touches and the frame's elapsed time.
///
/// Positions are the content's offset in the viewport, as a child's x and y: 0 shows the start, and the lowest,
/// viewport minus content, shows the end.

#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Time.h"

namespace engine {

struct ScrollerSettings {
    bool horizontal = false;
    bool vertical = true;
    /// How far a touch must move, in pixels along the scrolling axes, before it drags; a tap stays inside.
    double holdDistance = 0;
    /// Whether the content can be pulled past its ends; without, it stops at them.
    bool overscroll = true;
    /// Past the ends, the content moves this fraction of the finger's movement.
    double overscrollResistance = 0.5;
    /// The share of its speed a thrown strip keeps each 1/60 s.
    double friction = 0.95;
    /// Page sizes to come to rest on, in pixels; 0 rests anywhere.
    double snapX = 0;
    double snapY = 0;
    /// Moves that the scroller animates by itself: `scrollTo` and settling on a page.
    Ms animationDuration = 200ms;
    Ease animationEase = Ease::ExpoOut;
};

class Scroller {
public:
    explicit Scroller(ScrollerSettings settings = {});

    const ScrollerSettings& settings() const { return _settings; }
    ScrollerSettings& settings() { return _settings; }

    /// Sizes in pixels. Content left past its new ends springs back unless a finger holds it.
    void setViewport(double width, double height);
    void setContent(double width, double height);

    double x() const { return _axes[0].position; }
    double y() const { return _axes[1].position; }
    /// The lowest positions; the highest are 0.
    double minX() const { return _axes[0].low(); }
    double minY() const { return _axes[1].low(); }
    /// How far along the content the view is, 0 at the start and 1 at the end, clamped.
    double fractionX() const { return _axes[0].fraction(); }
    double fractionY() const { return _axes[1].fraction(); }

    /// Puts the content there at once, as when it was moved from outside; any motion stops.
    void setPosition(double x, double y);
    /// Moves there within the ends, at once or animated.
    void scrollTo(double x, double y, bool animated);

    /// Touch points in any one space (the stage's, say), with the time of each.
    void touchBegan(double x, double y, Ms time);
    void touchMoved(double x, double y, Ms time);
    /// Throws the content with the finger's speed over its last moments.
    void touchEnded(double x, double y, Ms time);
    bool touching() const { return _touching; }
    /// Whether the current (or last) touch has moved past the hold distance.
    bool dragging() const { return _dragging; }

    /// Ends a throw, a spring back or an animation where the content is, even past an end: the next release
    /// brings it back.
    void stop();
    /// Runs the throw, the spring back and the animations on by the frame's time.
    void advance(Ms elapsed);
    bool moving() const;

private:
    enum class Motion { None, Throw, Return, Animate };

    struct Axis {
        double viewport = 0;
        double content = 0;
        double position = 0;
        Motion motion = Motion::None;
        double velocity = 0;  // px per ms
        double dragOrigin = 0;
        double dragStart = 0;  // the unresisted position when the drag began
        double from = 0;
        double to = 0;
        Ms animated{0};

        double low() const { return viewport < content ? viewport - content : 0; }
        double fraction() const;
        double overshoot() const;
        double nearestEnd() const;
    };

    struct Sample {
        double x;
        double y;
        Ms time;
    };

    double resisted(const Axis& axis, double free) const;
    double unresisted(const Axis& axis, double shown) const;
    void follow(Axis& axis, double finger);
    void release(Axis& axis, double velocity);
    void animate(Axis& axis, double target);
    void settle(Axis& axis);
    void advance(Axis& axis, Ms elapsed);
    void advanceThrow(Axis& axis, Ms elapsed);
    double snapOf(const Axis& axis) const;

    ScrollerSettings _settings;
    Axis _axes[2];
    bool _touching = false;
    bool _dragging = false;
    double _beganX = 0;
    double _beganY = 0;
    std::vector<Sample> _samples;
};

}  // namespace engine
