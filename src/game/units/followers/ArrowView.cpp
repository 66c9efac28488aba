#include "game/units/followers/ArrowView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/arrow";
constexpr double SCALE = 0.75;  // of the world scale
}  // namespace

void ArrowView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = hearth::Textures::getImage(TEXTURE);
    image->setPivot(image->width() / 2, image->height() / 2);
    sprite->addChild(image);
    setScale(Game::scale * SCALE);
}

}  // namespace game
