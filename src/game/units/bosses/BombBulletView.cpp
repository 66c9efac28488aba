/*
 * Builds a thrown bomb's sprite from two images, the shadow beneath and hidden until
 * `BombBullet::update` finds the bomb landed inside the town.
 */
#include "game/units/bosses/BombBulletView.h"

#include "game/core/Game.h"
#include "game/core/ViewSprite.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double SCALE = 1.5;           // of the world scale
constexpr double SHADOW_HEIGHT = 0.25;  // of the bomb's height
constexpr double SHADOW_DROP = 0.9;     // of the bomb's height, below its top
}  // namespace

void BombBulletView::init() {
    View::init();
    sprite = makeSprite();
    image = hearth::Textures::getImage(BOMB);
    const double w = image->quadWidth();
    const double h = image->quadHeight();
    // Pivot and position are the same point, so the image keeps its place but turns about its
    // middle.
    image->setPivot(w / 2, h / 2);
    image->setPosition(w / 2, h / 2);
    shadow = hearth::Textures::getImage(hearth::Textures::SHADOW);
    // Stretched to the bomb's width: a bomb 60 wide over a shadow 120 wide gives 0.5.
    shadow->setScaleX(w / shadow->quadWidth());
    shadow->setScaleY(SHADOW_HEIGHT * h / shadow->quadHeight());
    shadow->setPosition(0, SHADOW_DROP * h);
    shadow->setVisible(false);
    sprite->addChild(shadow);
    sprite->addChild(image);
    setScale(Game::scale * SCALE);
}

bool BombBulletView::shadowVisible() const {
    return shadow && shadow->visible();
}

void BombBulletView::setShadowVisible(bool value) {
    if (shadow) {
        shadow->setVisible(value);
    }
}

}  // namespace game
