#include "game/units/followers/FireFistView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/fireHand";
constexpr double SCALE = 1.5;  // of the world scale, before the weapon's bullet scale
}  // namespace

void FireFistView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = hearth::Textures::getImage(TEXTURE);
    image->setPivot(image->width() / 2, image->height() / 2);
    sprite->addChild(image);
    setScale(Game::scale * SCALE);
}

}  // namespace game
