/*
 * Chooses a shot's picture and scale once, at set-up, from the level of the unit that fired it.
 */
#include "game/units/enemies/BeholderBulletView.h"

#include "game/core/Game.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnit.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* BEAM = "beholder/beholder_projectile";
constexpr const char* BARB = "beholder/beholder2/beholder2_projectile";
constexpr double BEAM_SCALE = 2.5;  // of the world scale
constexpr double BARB_SCALE = 2;
}  // namespace

void BeholderBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    const auto* shot = dynamic_cast<const Bullet*>(entity);
    // Anything but a Bullet owned by a BaseUnit leaves eye null and gets the beam, as does an
    // owner of level 1.
    const auto* eye = shot != nullptr ? dynamic_cast<const BaseUnit*>(shot->owner.get()) : nullptr;
    const bool big = eye != nullptr && eye->level >= 2;
    _image = hearth::Textures::getImage(big ? BARB : BEAM);
    // With the pivot at half its size, the image's middle lies on the sprite's origin.
    _image->setPivot(_image->width() / 2, _image->height() / 2);
    sprite->addChild(_image);
    setScale(Game::scale * (big ? BARB_SCALE : BEAM_SCALE));
}

}  // namespace game
