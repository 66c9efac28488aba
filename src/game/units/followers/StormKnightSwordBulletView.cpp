/*
 * Shows the sword's picture and spins it by turning the entity's body at each render. The step
 * grows with the frame factor, 0.4 rad at a factor of 2, so the pace holds when frames are slow.
 */
#include "game/units/followers/StormKnightSwordBulletView.h"

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "stormknight/stormknight_sword_projectile1";
constexpr double SCALE = 1.25;  // of the world scale
constexpr double SPIN = 0.2;    // rad per target frame
}  // namespace

void StormKnightSwordBulletView::init() {
    show(TEXTURE, SCALE);
}

void StormKnightSwordBulletView::render() {
    View::render();
    if (entity != nullptr && entity->body) {
        entity->body->angle += SPIN * Game::frameFactor;
    }
}

}  // namespace game
