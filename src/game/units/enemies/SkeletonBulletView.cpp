/*
 * Draws a thrown bone as one image that turns about its centre, sized once in init by the level of
 * whoever threw it.
 */
#include "game/units/enemies/SkeletonBulletView.h"

#include "game/core/Game.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnit.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "skeleton/level2/projectile";
constexpr double SCALE = 0.85;     // of the world scale
constexpr double BIG_SCALE = 1.4;  // thrown by the big skeleton
constexpr double SPIN = 0.25;      // rad per target frame
}  // namespace

void SkeletonBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    _image = hearth::Textures::getImage(TEXTURE);
    // Without the centred pivot the image would swing around its corner instead of spinning in
    // place.
    _image->setPivot(_image->width() / 2, _image->height() / 2);
    sprite->addChild(_image);
    const auto* shot = dynamic_cast<const Bullet*>(entity);
    // A shot with no owner, or with one that is no unit, gets the small size.
    const auto* skeleton = shot != nullptr ? dynamic_cast<const BaseUnit*>(shot->owner.get()) : nullptr;
    setScale(Game::scale * (skeleton != nullptr && skeleton->level >= 2 ? BIG_SCALE : SCALE));
}

void SkeletonBulletView::render() {
    View::render();
    // Scaled by the frame factor: 0.25 rad at factor 1, about 25 frames a turn, and 0.5 rad at
    // factor 2.
    _spin += SPIN * Game::frameFactor;
    if (sprite) {
        sprite->setRotation(_spin);
    }
}

}  // namespace game
