#pragma once
/// A thumb-stick fixed in a corner of a touch screen: a base with a knob that follows the finger within it,
/// reporting how far the knob is pushed on each axis and which of nine zones it is in. The match steers with the
/// floating stick of its own controls; this one serves views that want a stick in a corner with set directions.

#include <memory>
#include <string>

#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

/// The zones of the stick, the middle one "C".
struct JoystickState {
    static inline const std::string CENTER = "C";
    static inline const std::string UP = "U";
    static inline const std::string DOWN = "D";
    static inline const std::string LEFT = "L";
    static inline const std::string RIGHT = "R";
    static inline const std::string UP_LEFT = "UL";
    static inline const std::string UP_RIGHT = "UR";
    static inline const std::string DOWN_LEFT = "DL";
    static inline const std::string DOWN_RIGHT = "DR";
};

/// The corner of the stage the stick sits in.
struct JoystickAlign {
    static inline const std::string BOTTOM_LEFT = "BL";
    static inline const std::string BOTTOM_RIGHT = "BR";
    static inline const std::string TOP_LEFT = "TL";
    static inline const std::string TOP_RIGHT = "TR";
};

/// The knob, placed by its centre; it takes no touches, so a press on it reaches the base beneath.
class JoystickKnob final : public engine::Sprite {
public:
    explicit JoystickKnob(std::shared_ptr<engine::Texture> texture) : _texture(std::move(texture)) {}
    void init() override;

    /// Where the knob rests.
    double originX = 0;
    double originY = 0;

private:
    std::shared_ptr<engine::Texture> _texture;
};

class Joystick final : public engine::Sprite {
public:
    Joystick(std::shared_ptr<engine::Texture> baseTexture, std::shared_ptr<engine::Texture> knobTexture)
        : _baseTexture(std::move(baseTexture)), _knobTexture(std::move(knobTexture)) {}
    void init() override;
    void destroy() override;

    // Corner, margins and axes take effect the next time the stick is put on the stage. It expects to sit at the
    // stage's origin, unscaled.
    std::string align = JoystickAlign::BOTTOM_LEFT;
    int marginX = 0;
    int marginY = 0;
    bool allowHorizontalMovement = true;
    bool allowVerticalMovement = true;

    bool hideWhenInactive() const { return _hideWhenInactive; }
    /// On, the stick fades out while not pressed and in while pressed; it is hidden (or shown) at once.
    void setHideWhenInactive(bool value);

    /// How far the knob is pushed, -1 to 1 across the movement area on each axis; 0 off the stage, and 0 on an
    /// axis whose area is under 2 px, where the knob has no room to move.
    engine::Point offset() const;
    /// The zone the knob is in while pressed; "C" when not pressed.
    std::string state() const;

    const engine::Image& base() const { return *_base; }
    const JoystickKnob& knob() const { return *_knob; }
    const engine::Rect& movementArea() const { return _movementArea; }
    bool pressed() const { return _pressed; }

private:
    void layOut();
    void onTouch(engine::TouchEvent& event);
    void fadeTo(double alpha);

    std::shared_ptr<engine::Texture> _baseTexture;
    std::shared_ptr<engine::Texture> _knobTexture;
    std::shared_ptr<engine::Image> _base;
    std::shared_ptr<JoystickKnob> _knob;
    bool _hideWhenInactive = false;
    bool _pressed = false;
    engine::Rect _movementArea;
    engine::Rect _baseArea;
    engine::TweenId _knobTween = 0;
    engine::TweenId _fadeTween = 0;
};

}  // namespace game
