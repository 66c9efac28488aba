/*
 * Builds a tab from a picture and a caption inside a button, and reports presses through its
 * triggered signal, whether they come from the button or from a focus press. setEnabled and
 * setTabHeight work on what init has built, so they come after it.
 */
#include "screens/shop/cards/ShopTabButton.h"

#include "game/model/Colors.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

// In parts of the tab's picture.
constexpr double CAPTION_SIZE_ENGLISH = 0.18;
constexpr double CAPTION_SIZE = 0.14;
constexpr double CAPTION_CENTRE = 0.55;
constexpr double CAPTION_TOP = 0.1;

}  // namespace

void ShopTabButton::init() {
    engine::Sprite::init();
    auto layer = engine::make<engine::Sprite>();
    auto picture = cardArt::image(_texture);
    layer->addChild(picture);
    const double size = picture->height() * (hearth::Strings::isEnglish ? CAPTION_SIZE_ENGLISH : CAPTION_SIZE);
    auto caption = hearth::GpuText::getStrokedText(_title, size, game::Colors::TEXT_GOLD);
    // Centres the caption at 0.55 of the picture's width: on a picture 200 wide, a caption 60 wide
    // starts at 110 - 30 = 80.
    caption->setPosition(picture->width() * CAPTION_CENTRE - caption->width() / 2, picture->height() * CAPTION_TOP);
    layer->addChild(caption);
    _button = engine::make<hearth::SpriteButton>(layer);
    _button->scaleWhenDown = 1;
    _button->alphaWhenDisabled = 0.5;
    _button->triggered.add(this, [this] { triggered.dispatch(this); });
    addChild(_button);
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{shared()});
}

void ShopTabButton::destroy() {
    if (_rollOver) {
        _rollOver->destroy();
    }
    if (_button) {
        _button->triggered.removeOwner(this);
    }
    triggered.removeAll();
    engine::Sprite::destroy();
}

// Only the hover handler is switched; the button's own state is left alone.
void ShopTabButton::setEnabled(bool value) {
    _enabled = value;
    _rollOver->enabled = value;
}

// The scale goes back to 1 first so that the natural height is measured. A tab 200 high set to 50
// gets 0.25; without the reset, a second call would measure 50 and scale it to 1.
void ShopTabButton::setTabHeight(double height) {
    setScale(1);
    const double natural = this->height();
    if (natural > 0) {
        setScale(height / natural);
    }
}

}  // namespace screens
