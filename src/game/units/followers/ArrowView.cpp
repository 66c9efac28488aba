#include "game/units/followers/ArrowView.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/arrow";
constexpr double SCALE = 0.75;  // of the world scale
}  // namespace

void ArrowView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(TEXTURE, sprite.get());
    setScale(Game::scale * SCALE);
}

}  // namespace game
