/*
 * Shows one image at a point of the world, springs it up from nothing, holds it until a moment of
 * game time and then fades it out frame by frame. create sets up the body, the view and the end
 * time that update waits for.
 */
#include "game/effects/BatFloaty.h"

#include <chrono>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"

namespace game {

namespace {
using namespace std::chrono_literals;
// 27 degrees.
constexpr double MAX_TILT = 0.15 * std::numbers::pi;  // radians, either way
constexpr auto SPRING_TIME = 350ms;
constexpr double FADE_STEP = 0.05;  // of the opacity, per frame
}  // namespace

BatFloaty::BatFloaty(std::shared_ptr<engine::Texture> texture, int x, int y, double scale, bool rotate)
    : _texture(std::move(texture)), _x(x), _y(y), _scale(scale), _rotate(rotate) {}

void BatFloaty::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    _image = engine::make<engine::Image>(_texture);
    // The pivot is the middle, so tilt and spring act about it. Placing that pivot at half the
    // size keeps the unscaled image's corner on the sprite's origin.
    _image->setPivot(_image->quadWidth() / 2, _image->quadHeight() / 2);
    _image->setPosition(_image->quadWidth() / 2, _image->quadHeight() / 2);
    view->sprite->addChild(_image);
    view->setScale(Game::scale * _scale);

    // Centred on the point.
    body->x = _x - view->sprite->width() / 2;
    body->y = _y - view->sprite->height() / 2;
    if (_rotate) {
        _image->setRotation(engine::random().between(-MAX_TILT, MAX_TILT));
    }
    // Shrunk only after the centring above, which needs the image's full size.
    _image->setScale(0);
    engine::tweens().to(this, SPRING_TIME, {{scaleXOf(*_image), 1}, {scaleYOf(*_image), 1}},
                        {.ease = engine::Ease::BackOut});
    _endTime = Game::time + SHOW_TIME;
}

void BatFloaty::update() {
    Entity::update();
    if (isDestroyed() || Game::time <= _endTime) {
        return;
    }
    // A fixed step per update: from full opacity the word is gone after about nineteen frames.
    view->alpha -= FADE_STEP;
    if (view->alpha <= FADE_STEP) {
        destroy();
    }
}

}  // namespace game
