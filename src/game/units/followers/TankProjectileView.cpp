/*
 * Shows the returned shot's picture and spins it through the body's angle, by 0.3 rad times the
 * frame factor at each render.
 */
#include "game/units/followers/TankProjectileView.h"

#include "game/core/Body.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "tank/projectile";
constexpr double SPIN = 0.3;  // rad per target frame
}  // namespace

void TankProjectileView::init() {
    show(TEXTURE);
}

void TankProjectileView::render() {
    View::render();
    if (body) {
        body->angle += SPIN * Game::frameFactor;
    }
}

}  // namespace game
