/*
 * Shows the star and spins it by turning its body, not the picture.
 */
#include "game/units/followers/NinjaThrowingStarView.h"

#include "game/core/Body.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/throwingStar";
constexpr double SPIN = 0.3;  // rad per target frame
}  // namespace

void NinjaThrowingStarView::init() {
    show(TEXTURE);
}

void NinjaThrowingStarView::render() {
    View::render();
    if (body) {
        // Scaled to the frame's length: a frame factor of 2 turns it 0.6 rad.
        body->angle += SPIN * Game::frameFactor;
    }
}

}  // namespace game
