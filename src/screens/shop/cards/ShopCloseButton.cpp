/*
 * Builds a picture with a stroked caption, wraps both in a button and passes its presses on as
 * `triggered`, the same signal that `dispatchButtonEvent` sends.
 */
#include "screens/shop/cards/ShopCloseButton.h"

#include "game/model/Colors.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

constexpr double CAPTION_SIZE = 0.38;  // of the picture's height
// The caption is centred on this line: in a picture 90 tall its middle stands at 30.
constexpr double CAPTION_MIDDLE = 1.0 / 3;

}  // namespace

void ShopCloseButton::init() {
    engine::Sprite::init();
    auto face = engine::make<engine::Sprite>();
    auto picture = cardArt::image("close");
    face->addChild(picture);
    auto caption = hearth::GpuText::getStrokedText(hearth::getString("BTN_CLOSE", true),
                                                   picture->height() * CAPTION_SIZE, game::Colors::TEXT_LIGHT_GREY);
    caption->setPosition((picture->width() - caption->width()) / 2,
                         picture->height() * CAPTION_MIDDLE - caption->height() / 2);
    face->addChild(caption);
    _button = engine::make<hearth::SpriteButton>(face);
    // A scale of 1 keeps the tab at its full size while it is pressed.
    _button->scaleWhenDown = 1;
    _button->triggered.add(this, [this] { triggered.dispatch(); });
    addChild(_button);
}

void ShopCloseButton::destroy() {
    if (_button) {
        _button->triggered.removeOwner(this);
    }
    triggered.removeAll();
    engine::Sprite::destroy();
}

}  // namespace screens
