#include "game/units/followers/VoodooSpearView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "voodoo/projectile";
}  // namespace

void VoodooSpearView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(TEXTURE, sprite.get());
    setScale(Game::scale);
}

}  // namespace game
