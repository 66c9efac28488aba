#include "game/units/followers/EngineerTurretBulletView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "turret/turret_projectile";
constexpr double FULL_SIZE = 2;  // of the world scale
constexpr double SWELL = 0.1;    // of the scale, per target frame
}  // namespace

void EngineerTurretBulletView::init() {
    show(TEXTURE);
}

void EngineerTurretBulletView::render() {
    if (scale() < FULL_SIZE * Game::scale) {
        setScale(scale() + SWELL * Game::frameFactor);
    }
    View::render();
}

}  // namespace game
