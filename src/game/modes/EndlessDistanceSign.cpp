/*
 * Builds a board image with two centred lines of text on it, a name in capitals and a ready-made
 * distance. The texts are laid out in the board's unscaled size and the view is scaled afterwards,
 * so they grow with the board, while the body's size has to be multiplied by that scale by hand.
 */
#include "game/modes/EndlessDistanceSign.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/model/Colors.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
// In shares of the board's own height.
constexpr double SIGN_SCALE = 1.5;
constexpr double TITLE_SIZE = 0.28;
constexpr double TITLE_Y = 0.22;
constexpr double DISTANCE_SIZE = 0.24;
constexpr double DISTANCE_BELOW = 0.9;  // of the title's height

std::string upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void EndlessDistanceSign::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    view->onBodyCreated(body);
    image = hearth::Textures::getImage("distanceSign");
    image->setTouchable(false);
    view->sprite->addChild(image);
    const double w = image->width();
    const double h = image->height();
    // On a board 200 high the title has size 56 at y 44 and the distance has size 48.
    titleText = hearth::GpuText::getRegular(w, engine::toInt(h * TITLE_SIZE), Colors::TEXT_ENDLESS_GREEN,
                                            engine::HAlign::Center);
    titleText->setText(upper(_name));
    titleText->setY(h * TITLE_Y);
    distanceText = hearth::GpuText::getRegular(w, engine::toInt(h * DISTANCE_SIZE), Colors::TEXT_ENDLESS_GREEN,
                                               engine::HAlign::Center);
    distanceText->setText(_distance);
    distanceText->setY(titleText->y() + titleText->height() * DISTANCE_BELOW);
    view->sprite->addChild(titleText);
    view->sprite->addChild(distanceText);
    view->setScale(Game::scale * SIGN_SCALE);
    body->setSize(w * view->scale(), h * view->scale());
    view->render();
}

}  // namespace game
