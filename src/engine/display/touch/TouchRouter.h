#pragma once
/// Turns the host's pointer events into touches on the display tree. A touch goes to the object under it when it
/// begins and stays with that object until it ends, wherever it moves; each event goes up from there through the
/// parents. The mouse without a button held hovers: the object under it hears of it, and the one it has left (or
/// that it left with the window) hears a last hover event that is no longer about it. The wheel goes to the object
/// under the mouse and up through its parents.

#include <memory>
#include <vector>

#include "engine/display/touch/TouchEvent.h"

namespace engine {

class Stage;

class TouchRouter {
public:
    explicit TouchRouter(std::shared_ptr<Stage> stage);
    TouchRouter(const TouchRouter&) = delete;
    TouchRouter& operator=(const TouchRouter&) = delete;

    /// A pointer event in stage points, stamped with the host's clock.
    void handle(const PointerEvent& event);
    void pointerLeft();
    void wheel(const WheelEvent& event);
    /// Gives the touch `id` to `owner` from now on; the objects below it hear a cancelled end.
    void claim(int id, DisplayObject& owner);

    /// A touch that has begun and not ended, or null.
    const Touch* touch(int id) const;
    int touchCount() const { return static_cast<int>(_touches.size()); }
    /// What the mouse hovers over, or null.
    DisplayObject* hovered() const { return _hover.target.get(); }

private:
    std::shared_ptr<DisplayObject> hitAt(double x, double y) const;
    Touch* find(int id);
    void begin(const PointerEvent& event);
    void hover(const PointerEvent& event);
    /// Tells the hovered object that the mouse is now over `next` (null: nothing), when that is another object.
    void leaveHover(const std::shared_ptr<DisplayObject>& next);
    /// Sends one touch's change up from `target`, stopping below `below` (null: through the stage).
    void dispatch(DisplayObject& target, const Touch& touch, const DisplayObject* below = nullptr);
    static void move(Touch& touch, double x, double y, TouchPhase phase);

    struct Tap {
        int id;
        double x;
        double y;
        Ms time;
        int count;
    };

    std::shared_ptr<Stage> _stage;
    std::vector<std::unique_ptr<Touch>> _touches;
    Touch _hover;
    std::vector<Tap> _taps;
};

}  // namespace engine
