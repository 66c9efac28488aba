#pragma once
/// A window onto content larger than itself, such as a list of items in a shop, that the player drags with a
/// finger or the mouse and turns with the wheel. The content is clipped to the window; a touch that stays within
/// the hold distance is a tap on whatever it began on, and one that goes farther drags the content and takes the
/// press away from the controls under it. Let go, the content flies on, slows, and springs back from past its ends.

#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/scroll/Scroller.h"

namespace engine {

class TouchEvent;
struct ScrollWheelEvent;

class ScrollContainer : public DisplayObjectContainer {
public:
    /// In the container's points: how far a touch moves before it drags.
    static constexpr double HOLD_DISTANCE = 10;
    /// In the container's points, for one notch of the wheel.
    static constexpr double WHEEL_STEP = 40;

    /// The default settings with the hold distance above.
    static ScrollerSettings defaultSettings();

    /// The window's size in its own points.
    ScrollContainer(double width, double height, ScrollerSettings settings = defaultSettings());
    void init() override;

    /// Where the scrolled children go; it is moved by the scroller, so its own position is not for setting.
    Sprite& content() const { return *_content; }
    Scroller& scroller() { return _scroller; }
    const Scroller& scroller() const { return _scroller; }

    double viewportWidth() const { return _width; }
    double viewportHeight() const { return _height; }
    void setViewportSize(double width, double height);
    /// Measures the content again and shows the scroller's position now, as each frame does.
    void update();

    /// The window is touchable everywhere, also where the content leaves it empty.
    DisplayObject* hitTest(Point local) override;

private:
    void onTouch(TouchEvent& event);
    void onWheel(ScrollWheelEvent& event);
    void onFrame(double seconds);
    void place();

    double _width;
    double _height;
    Scroller _scroller;
    std::shared_ptr<Sprite> _content;
    int _touchId = -1;
};

}  // namespace engine
