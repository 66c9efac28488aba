#include "game/units/followers/FireFistView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/fireHand";
constexpr double SCALE = 1.5;  // of the world scale, before the weapon's bullet scale
}  // namespace

void FireFistView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(TEXTURE, sprite.get());
    setScale(Game::scale * SCALE);
}

}  // namespace game
