/*
 * Builds one centred sprite with its picture, scaled by the world's scale times the kind's own.
 */
#include "game/projectiles/ShotPictureView.h"

#include "game/core/Game.h"

namespace game {

void ShotPictureView::show(const char* texture, double scale) {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(texture, sprite.get());
    setScale(Game::scale * scale);
}

}  // namespace game
