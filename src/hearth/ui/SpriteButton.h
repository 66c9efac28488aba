#pragma once
/// Makes any group of display objects a button: it shrinks about its centre while held and reports `triggered`
/// when let go. A press dragged more than MAX_DRAG_DIST outside it is given up; a disabled one fades and ignores
/// touches, keeping whatever press it had.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "hearth/ui/IButtonDispatcher.h"

namespace engine {
class TouchEvent;
}

namespace hearth {

class SpriteButton : public engine::Sprite, public IButtonDispatcher {
public:
    /// In stage pixels beyond the button's bounds.
    static constexpr double MAX_DRAG_DIST = 50;

    /// A new empty sprite stands in for none.
    explicit SpriteButton(std::shared_ptr<engine::Sprite> sprite = nullptr);

    void init() override;

    engine::Signal<> triggered;

    double scaleWhenDown = 0.95;
    double alphaWhenDisabled = 0.5;

    const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
    /// Replaces the content, then centres it.
    void setSprite(std::shared_ptr<engine::Sprite> sprite);
    /// The part that scales and fades; it holds the content.
    engine::Sprite& layer() const { return *_layer; }

    /// Keeps the content in place while it scales about its centre.
    void center();
    /// A width above 0 sizes the content to it, keeping its proportions; otherwise a height above 0 does.
    void setSize(double width, double height);
    void addChildToSprite(const std::shared_ptr<engine::DisplayObject>& child);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool value);
    bool isMouseDown() const { return _mouseDown; }
    void setMouseDown(bool value);

    /// Reports `triggered` as a release would, even while disabled.
    void dispatchButtonEvent() override;

private:
    void onTouch(engine::TouchEvent& event);
    bool outOfReach(double globalX, double globalY) const;

    std::shared_ptr<engine::Sprite> _sprite;
    std::shared_ptr<engine::Sprite> _layer;
    bool _enabled = true;
    bool _mouseDown = false;
};

}  // namespace hearth
