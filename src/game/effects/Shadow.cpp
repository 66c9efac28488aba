/*
 * Builds the body and a view whose one image is offset by half its size, so scaling the view keeps
 * the shadow centred.
 */
#include "game/effects/Shadow.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "hearth/textures/Textures.h"

namespace game {

void Shadow::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    // The floor below moves a fractional offset left and up.
    _image = hearth::Textures::getImage(hearth::Textures::SHADOW);
    // Its centre on the body's place, in whole pixels.
    _image->setPosition(std::floor(-_image->quadWidth() / 2), std::floor(-_image->quadHeight() / 2));
    view->sprite->addChild(_image);
    view->setScale(Game::scale);
}

}  // namespace game
