/*
 * Chooses the picture and size of a tear once, at init, from the state of the VuzeDariv that owns
 * the bullet. A badly hurt shooter gives the strong picture at a fixed multiple of the world
 * scale; otherwise the plain picture grows with the health lost.
 */
#include "game/units/followers/VuzeDarivTearsView.h"

#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/projectiles/Bullet.h"
#include "game/units/followers/VuzeDariv.h"

namespace game {

namespace {
constexpr const char* TEAR = "vuzedariv/Vuzedariv_projectile";
constexpr const char* STRONG_TEAR = "vuzedariv/Vuzedariv_projectile_strong";
// In world scales; a plain tear grows by half the share of health lost, on top of the world scale.
constexpr double TEAR_SCALE = 2;
constexpr double TEAR_GROWTH = 0.5;
constexpr double HURT_SCALE = 2.5;
constexpr double CRITICAL_SCALE = 3;
}  // namespace

void VuzeDarivTearsView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    const auto* shot = dynamic_cast<const Bullet*>(entity);
    const auto* shooter = shot != nullptr ? dynamic_cast<const VuzeDariv*>(shot->owner.get()) : nullptr;
    if (shooter != nullptr && shooter->isDamaged()) {
        image = centredPicture(STRONG_TEAR, sprite.get());
        setScale((shooter->isCritical() ? CRITICAL_SCALE : HURT_SCALE) * Game::scale);
        return;
    }
    // Without a VuzeDariv as owner the share counts as full, which gives the plain tear at its
    // base size.
    const double share = shooter != nullptr && shooter->health ? shooter->health->percentFull() : 1;
    image = centredPicture(TEAR, sprite.get());
    // At 60% health and a world scale of 1 this is 2 + 0.5 * 0.4 = 2.2.
    setScale(TEAR_SCALE * Game::scale + TEAR_GROWTH * (1 - share));
}

}  // namespace game
