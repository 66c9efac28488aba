#include "game/units/followers/StormKnightBulletView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "stormknight/stormknight_projectile";
constexpr double SCALE = 1.5;  // of the world scale
}  // namespace

void StormKnightBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(TEXTURE, sprite.get());
    setScale(Game::scale * SCALE);
}

}  // namespace game
