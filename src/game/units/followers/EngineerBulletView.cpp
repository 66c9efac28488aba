/*
 * Turns the wrench's body a step each frame, with one picture throughout.
 */
#include "game/units/followers/EngineerBulletView.h"

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "engineer/engineer_projectile";
constexpr double SPIN = 0.3;  // rad per target frame
}  // namespace

void EngineerBulletView::init() {
    show(TEXTURE);
}

void EngineerBulletView::render() {
    View::render();
    if (entity != nullptr && entity->body) {
        // The step follows the frame's length: a frameFactor of 2 gives 0.6 rad.
        entity->body->angle += SPIN * Game::frameFactor;
    }
}

}  // namespace game
