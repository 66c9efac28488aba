#include "game/units/followers/NecromancerBulletView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "necromancer/projectile";
}  // namespace

void NecromancerBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(TEXTURE, sprite.get());
    setScale(Game::scale);
}

}  // namespace game
