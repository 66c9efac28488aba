/*
 * Makes a button of any sprite by putting it in a layer that receives the touches and carries the
 * pressed scale and the disabled alpha, while `setSize` scales the sprite itself. `onTouch` turns
 * a press and release into `triggered`, with `_mouseDown` telling whether the press still counts.
 * Changes of content or size made here end in `center`, which keeps the shrink about the middle.
 */
#include "hearth/ui/SpriteButton.h"

#include "engine/display/touch/TouchEvent.h"

namespace hearth {

SpriteButton::SpriteButton(std::shared_ptr<engine::Sprite> sprite) : _sprite(std::move(sprite)) {}

void SpriteButton::init() {
    Sprite::init();
    _layer = engine::make<engine::Sprite>();
    _layer->touched.add(this, &SpriteButton::onTouch);
    addChild(_layer);
    setSprite(_sprite ? _sprite : engine::make<engine::Sprite>());
}

void SpriteButton::setSprite(std::shared_ptr<engine::Sprite> sprite) {
    _layer->removeChildren();
    _sprite = std::move(sprite);
    _layer->addChild(_sprite);
    center();
}

void SpriteButton::center() {
    // Equal pivot and position leave the layer in place at scale 1 and make it shrink about that
    // point; the halves are whole pixels, so a width of 101 gives 50.
    const double x = static_cast<double>(static_cast<int>(_sprite->width()) >> 1);
    const double y = static_cast<double>(static_cast<int>(_sprite->height()) >> 1);
    _layer->setPivot(x, y);
    _layer->setPosition(x, y);
}

void SpriteButton::setSize(double width, double height) {
    // A positive width wins and the height is then ignored; the other axis follows in proportion.
    // The factor is read before the width changes.
    if (width > 0) {
        const double factor = width / _sprite->width();
        _sprite->setWidth(width);
        _sprite->setScaleY(_sprite->scaleY() * factor);
    } else if (height > 0) {
        const double factor = height / _sprite->height();
        _sprite->setHeight(height);
        _sprite->setScaleX(_sprite->scaleX() * factor);
    }
    center();
}

void SpriteButton::addChildToSprite(const std::shared_ptr<engine::DisplayObject>& child) {
    _sprite->addChild(child);
    center();
}

void SpriteButton::setEnabled(bool value) {
    _enabled = value;
    _layer->setAlpha(value ? 1 : alphaWhenDisabled);
}

void SpriteButton::setMouseDown(bool value) {
    _mouseDown = value;
    _layer->setScale(value ? scaleWhenDown : 1);
}

void SpriteButton::dispatchButtonEvent() {
    const auto keep = self();
    triggered.dispatch();
}

bool SpriteButton::outOfReach(double globalX, double globalY) const {
    const engine::Rect bounds = getBounds(nullptr);
    return globalX < bounds.x - MAX_DRAG_DIST || globalY < bounds.y - MAX_DRAG_DIST ||
           globalX > bounds.right() + MAX_DRAG_DIST || globalY > bounds.bottom() + MAX_DRAG_DIST;
}

void SpriteButton::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (touch == nullptr || !_enabled) {
        return;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Began:
            if (!_mouseDown) {
                setMouseDown(true);
            }
            break;
        case engine::TouchPhase::Moved:
            // A press given up here stays given up: moving back does not restore it, and the
            // release then reports nothing.
            if (outOfReach(touch->globalX, touch->globalY)) {
                setMouseDown(false);
            }
            break;
        case engine::TouchPhase::Ended:
            if (_mouseDown) {
                // A listener may drop the button, yet `setMouseDown` still runs after the
                // dispatch.
                const auto keep = self();
                // Listeners still see the pressed scale.
                if (!touch->cancelled) {
                    triggered.dispatch();
                }
                setMouseDown(false);
            }
            break;
        case engine::TouchPhase::Hover:
            break;
    }
}

}  // namespace hearth
