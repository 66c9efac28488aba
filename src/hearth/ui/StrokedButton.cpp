/*
 * Nests a picture and its caption in one layer and makes that layer the content of an inner
 * SpriteButton, so both shrink and fade together. The parts are created in `init`, which must
 * therefore run before `setText` and the accessors. A press reported by the inner button is passed
 * on through this object's own `triggered`.
 */
#include "hearth/ui/StrokedButton.h"

#include "hearth/text/GpuText.h"

namespace hearth {

namespace {
constexpr double SCALE_WHEN_DOWN = 0.95;
constexpr double WIDEST_CAPTION = 0.9;  // of the button's width
}  // namespace

StrokedButton::StrokedButton(std::string text, std::shared_ptr<engine::Texture> texture, std::uint32_t textColor,
                             std::uint32_t strokeColor, double fontSize, int strokeAmount)
    : _text(std::move(text)),
      _texture(std::move(texture)),
      _textColor(textColor),
      _strokeColor(strokeColor),
      _fontSize(fontSize),
      _strokeAmount(strokeAmount) {}

void StrokedButton::init() {
    Sprite::init();
    _layer = engine::make<engine::Sprite>();
    _textureImage = engine::make<engine::Image>(_texture);
    _layer->addChild(_textureImage);
    _button = engine::make<SpriteButton>(_layer);
    _button->scaleWhenDown = SCALE_WHEN_DOWN;
    _button->triggered.add(this, &StrokedButton::forward);
    addChild(_button);
    // Comes after the button holds the picture, because the caption is sized from the button.
    setText(_text);
    _rollOverHandler = engine::make<RollOverHandler>(RollOverTargets{shared()});
}

void StrokedButton::destroy() {
    _rollOverHandler->destroy();
    Sprite::destroy();
}

void StrokedButton::setText(const std::string& text) {
    _text = text;
    if (_textCache) {
        // Taken off before the button is measured, so the old caption has no part in the new one's
        // size.
        _textCache->removeFromParent();
    }
    _textCache = GpuText::getStrokedText(text, _button->height() * _fontSize, _textColor, _strokeColor, _strokeAmount);
    const double widest = WIDEST_CAPTION * _button->width();
    // On a button 200 wide the limit is 180, so a caption 240 wide is scaled by 0.75.
    if (_textCache->width() > widest) {
        _textCache->setScale(widest / _textCache->width());
    }
    _layer->addChild(_textCache);
    // Cut to a whole number and then halved, so the caption sits on whole pixels: a gap of 25.8
    // becomes 25, then 12.
    _textCache->setPosition(static_cast<double>(static_cast<int>(_textureImage->width() - _textCache->width()) >> 1),
                            static_cast<double>(static_cast<int>(_textureImage->height() - _textCache->height()) >> 1));
}

void StrokedButton::dispatchButtonEvent() {
    const auto keep = self();
    triggered.dispatch();
}

void StrokedButton::forward() {
    const auto keep = self();
    triggered.dispatch();
}

}  // namespace hearth
