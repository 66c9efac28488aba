/*
 * Builds a corner thumb-stick from a base image and a knob, and turns touches on the base into
 * knob positions that offset() and state() read on demand. Being put on the stage runs layOut,
 * which sets the knob's home and two rectangles: the base area for telling zones and the movement
 * area for clamping and scaling. onTouch then keeps the pressed flag, drags the knob and, on
 * release, tweens it home.
 */
#include "game/controls/Joystick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"

namespace game {

using engine::toInt;

namespace {
constexpr auto RETURN_TIME = engine::Ms{200};  // the knob eases home after the finger lifts
constexpr auto FADE_TIME = engine::Ms{200};

/// The 3 x 3 grid of the base, row by row; the middle cell is no zone.
const std::array<const std::string*, 9>& zoneGrid() {
    using S = JoystickState;
    static const std::array<const std::string*, 9> grid = {
        &S::UP_LEFT, &S::UP, &S::UP_RIGHT, &S::LEFT, nullptr, &S::RIGHT, &S::DOWN_LEFT, &S::DOWN, &S::DOWN_RIGHT};
    return grid;
}

engine::Property coordinate(engine::DisplayObject& object, bool horizontal) {
    return horizontal ? engine::xOf(object) : engine::yOf(object);
}

/// The component of an offset along an axis of `size` px: none when the halved size is nothing.
double along(double distance, double size) {
    // Halved because the knob travels from the centre: with a movement area of 120 px, a knob 30
    // px off its origin gives 30 / 60 = 0.5.
    const auto half = toInt(size) >> 1;
    return half == 0 ? 0 : distance / static_cast<double>(half);
}
}  // namespace

void JoystickKnob::init() {
    Sprite::init();
    setTouchable(false);
    auto image = engine::make<engine::Image>(_texture);
    // The pivot is the image's middle in whole pixels, so setting the knob's position places its
    // centre.
    image->setPivot(static_cast<double>(toInt(image->width()) >> 1), static_cast<double>(toInt(image->height()) >> 1));
    addChild(image);
}

void Joystick::init() {
    Sprite::init();
    _base = engine::make<engine::Image>(_baseTexture);
    _knob = engine::make<JoystickKnob>(_knobTexture);
    addChild(_base);
    addChild(_knob);
    // Layout waits for this signal because layOut reads the stage's size without a null check.
    addedToStage.add(this, &Joystick::layOut);
    _base->touched.add(this, &Joystick::onTouch);
}

void Joystick::destroy() {
    addedToStage.remove(this, &Joystick::layOut);
    if (_base) {
        _base->touched.removeOwner(this);
    }
    Sprite::destroy();
}

void Joystick::setHideWhenInactive(bool value) {
    _hideWhenInactive = value;
    // A fade still running would overwrite the alpha set next.
    engine::tweens().cancel(_fadeTween);
    setAlpha(value ? 0 : 1);
}

void Joystick::layOut() {
    const engine::Stage* onStage = stage();
    const double stageWidth = onStage->stageWidth();
    const double stageHeight = onStage->stageHeight();
    const double width = _base->width();
    const double height = _base->height();
    // Bottom left is the starting case, so an align string that matches no other corner ends up
    // there.
    double x = marginX;
    double y = stageHeight - height - marginY;
    if (align == JoystickAlign::TOP_LEFT) {
        y = marginY;
    } else if (align == JoystickAlign::TOP_RIGHT) {
        x = stageWidth - width - marginX;
        y = marginY;
    } else if (align == JoystickAlign::BOTTOM_RIGHT) {
        x = stageWidth - width - marginX;
    }
    _base->setPosition(x, y);
    _baseArea = {x, y, width, height};

    const auto centreX = static_cast<double>(toInt(x + static_cast<double>(toInt(width) >> 1)));
    const auto centreY = static_cast<double>(toInt(y + static_cast<double>(toInt(height) >> 1)));
    _knob->originX = centreX;
    _knob->originY = centreY;
    _knob->setPosition(centreX, centreY);

    const double knobWidth = _knob->width();
    const double knobHeight = _knob->height();
    // The range of the knob's centre, the base inset by half a knob on each side: a 200 px base at
    // x = 0 with an 80 px knob gives 40 to 160.
    _movementArea = {x + static_cast<double>(toInt(knobWidth) >> 1), y + static_cast<double>(toInt(knobHeight) >> 1),
                     width - knobWidth, height - knobHeight};
}

engine::Point Joystick::offset() const {
    if (stage() == nullptr) {
        return {};
    }
    // Measured from the knob, not the finger, so it still reads non-zero while the knob eases
    // home, when state() already says "C".
    return {along(_knob->x() - _knob->originX, _movementArea.width),
            along(_knob->y() - _knob->originY, _movementArea.height)};
}

std::string Joystick::state() const {
    // An empty base area, as before the first layout, would make the cell sizes below zero
    // divisors.
    if (!_pressed || _baseArea.empty()) {
        return JoystickState::CENTER;
    }
    const double cellWidth = _baseArea.width / 3;
    const double cellHeight = _baseArea.height / 3;
    const int column = static_cast<int>(std::floor((_knob->x() - _baseArea.x) / cellWidth));
    const int row = static_cast<int>(std::floor((_knob->y() - _baseArea.y) / cellHeight));
    // Also keeps the grid index within 0 to 8. With a 150 px base at (0, 0), a knob at (120, 20)
    // is in column 2, row 0: index 2, "UR".
    if (column < 0 || column > 2 || row < 0 || row > 2) {
        return JoystickState::CENTER;
    }
    const std::string* zone = zoneGrid()[static_cast<std::size_t>(row * 3 + column)];
    return zone ? *zone : JoystickState::CENTER;
}

void Joystick::fadeTo(double alpha) {
    _fadeTween = engine::tweens().to(this, FADE_TIME, {{engine::alphaOf(*this), alpha}});
}

void Joystick::onTouch(engine::TouchEvent& event) {
    for (const engine::Touch* touch : event.getTouches(this)) {
        if (touch->phase == engine::TouchPhase::Began) {
            _pressed = true;
        } else if (touch->phase == engine::TouchPhase::Ended) {
            _pressed = false;
            _knobTween = engine::tweens().to(
                this, RETURN_TIME,
                {{coordinate(*_knob, true), _knob->originX}, {coordinate(*_knob, false), _knob->originY}},
                {.ease = engine::Ease::QuadOut});
        }
    }
    if (!_pressed) {
        if (_hideWhenInactive && alpha() > 0) {
            fadeTo(0);
        }
        // Leaving here on release keeps the finger's last position from moving the knob against
        // its return tween.
        return;
    }
    if (_hideWhenInactive && alpha() < 1) {
        fadeTo(1);
    }
    const engine::Touch* touch = event.getTouch(this);
    if (touch == nullptr) {
        return;
    }
    if (allowHorizontalMovement) {
        // The inner max keeps the bounds in order when the knob is wider than the base, since
        // std::clamp is undefined if low exceeds high; the knob then stays at the left bound.
        _knob->setX(
            std::clamp(touch->globalX, _movementArea.left(), std::max(_movementArea.left(), _movementArea.right())));
    }
    if (allowVerticalMovement) {
        _knob->setY(
            std::clamp(touch->globalY, _movementArea.top(), std::max(_movementArea.top(), _movementArea.bottom())));
    }
}

}  // namespace game
