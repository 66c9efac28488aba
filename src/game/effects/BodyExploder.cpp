#include "game/effects/BodyExploder.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr double PUSH = 0.025;                         // of the stage's height, per 17 ms frame
constexpr double LEAST_LIFT = 0.75;                    // of the push, upward
constexpr double EXTRA_LIFT = 0.25;                    // of the push, upward, at most on top
constexpr double GRAVITY = 0.001;                      // of the stage's height, per frame, per frame
constexpr double DRAG = 0.05;                          // of the sideways speed, per frame
constexpr double FADE = 0.05;                          // of the opacity, per frame, while falling
constexpr double MAX_TURN = 1;                         // radians, either way
constexpr double MAX_SPIN = 0.05;                      // radians per frame, either way
constexpr double LOWEST_ANGLE = std::numbers::pi / 4;  // up and to the right
constexpr double ANGLE_SPREAD = std::numbers::pi / 2;  // to up and to the left
}  // namespace

void BodyExploder::explode(const Pieces& pieces, double speed, bool rotate) {
    const double push = Game::height * PUSH * speed;
    auto& random = engine::random();
    for (auto image = pieces.rbegin(); image != pieces.rend(); ++image) {
        if (!*image) {
            continue;
        }
        Piece piece{*image};
        const double angle = LOWEST_ANGLE + ANGLE_SPREAD * random.next();
        if (rotate) {
            piece.image->setRotation(piece.image->rotation() + random.between(-MAX_TURN, MAX_TURN));
            piece.vr = random.between(-MAX_SPIN, MAX_SPIN);
        }
        piece.vx = std::cos(angle) * push;
        piece.vy = -LEAST_LIFT * push - EXTRA_LIFT * push * random.next();
        _pieces.push_back(std::move(piece));
    }
}

void BodyExploder::update() {
    if (_pieces.empty()) {
        return;
    }
    const double f = Game::frameFactor;
    std::erase_if(_pieces, [f](Piece& piece) {
        engine::DisplayObject& image = *piece.image;
        piece.vy += Game::height * GRAVITY * f;
        piece.vx *= 1 - DRAG * f;
        if (piece.vy > 0) {
            image.setAlpha(image.alpha() - FADE * f);
        }
        image.setPosition(image.x() + piece.vx * f, image.y() + piece.vy * f);
        image.setRotation(image.rotation() + piece.vr * f);
        return image.alpha() <= 0;
    });
    if (_pieces.empty()) {
        complete.dispatch();
    }
}

void BodyExploder::destroy() {
    engine::Object::destroy();
    _pieces.clear();
    complete.removeAll();
}

}  // namespace game
