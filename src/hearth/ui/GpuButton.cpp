/*
 * Draws a button as a contents sprite holding the picture and, on demand, a caption, so both
 * shrink and fade together. The up and down pictures, the disabled alpha and the caption's
 * settings are stored first, then applied by `showState` or `updateCaption`, which work from the
 * fields alone. Both do nothing until `init` has built the sprites, whereas `setTexture` and
 * `setImageSize` need `init` to have run.
 */
#include "hearth/ui/GpuButton.h"

#include "engine/core/Numbers.h"
#include "hearth/text/GpuText.h"

namespace hearth {

namespace {
constexpr double SCALE_WHEN_DOWN = 0.9;
constexpr double ALPHA_WHEN_DISABLED = 0.5;
}  // namespace

// The fallback reads `_upState`, so that field must stay declared before `_downState`: members
// initialise in declaration order.
GpuButton::GpuButton(std::shared_ptr<engine::Texture> upState, std::string text,
                     std::shared_ptr<engine::Texture> downState)
    : _upState(std::move(upState)),
      _downState(downState ? std::move(downState) : _upState),
      _text(std::move(text)),
      _fontSize(engine::NaN),
      _scaleWhenDown(SCALE_WHEN_DOWN),
      _alphaWhenDisabled(ALPHA_WHEN_DISABLED) {}

void GpuButton::init() {
    ButtonBase::init();
    _contents = engine::make<engine::Sprite>();
    _background = engine::make<engine::Image>(_upState);
    _contents->addChild(_background);
    addChild(_contents);
    // Comes last because the caption's box takes the size of the picture; text given to the
    // constructor first appears here.
    updateCaption();
}

void GpuButton::setTexture(const std::shared_ptr<engine::Texture>& texture) {
    _upState = texture;
    _downState = texture;
    _background->setTexture(texture);
}

void GpuButton::setImageSize(double width, double height) {
    _background->setWidth(width);
    _background->setHeight(height);
}

void GpuButton::setUpState(std::shared_ptr<engine::Texture> texture) {
    _upState = std::move(texture);
    showState();
}

void GpuButton::setDownState(std::shared_ptr<engine::Texture> texture) {
    _downState = texture ? std::move(texture) : _upState;
    showState();
}

void GpuButton::setText(std::string value) {
    _text = std::move(value);
    updateCaption();
}

void GpuButton::setFontName(std::string value) {
    _fontName = std::move(value);
    updateCaption();
}

void GpuButton::setFontSize(double value) {
    _fontSize = value;
    updateCaption();
}

void GpuButton::setFontColor(std::uint32_t rgb) {
    _fontColor = rgb;
    updateCaption();
}

void GpuButton::setAlphaWhenDisabled(double value) {
    _alphaWhenDisabled = value;
    showState();
}

void GpuButton::dispatchButtonEvent() {
    // A listener may tear the button down: it stays readable until the listeners are done.
    const auto keep = self();
    triggered.dispatch();
}

void GpuButton::stateChanged(State) {
    showState();
}

void GpuButton::showState() {
    if (!_background) {
        return;
    }
    const bool down = state() == State::Down;
    _background->setTexture(down ? _downState : _upState);
    if (down) {
        // Shrinks about the picture's centre.
        _contents->setScale(_scaleWhenDown);
        // Half the lost size goes on each side: at scale 0.9 a picture 200 wide moves right by 10
        // and covers 10 to 190.
        _contents->setPosition((1 - _scaleWhenDown) / 2 * _background->width(),
                               (1 - _scaleWhenDown) / 2 * _background->height());
    } else {
        _contents->setScale(1);
        _contents->setPosition(0, 0);
    }
    _contents->setAlpha(state() == State::Disabled ? _alphaWhenDisabled : 1);
}

void GpuButton::updateCaption() {
    if (!_contents) {
        return;
    }
    // An empty text removes the caption, so `caption()` is null again; a later text builds a new
    // one.
    if (_text.empty()) {
        if (_caption) {
            _caption->removeFromParent();
            _caption.reset();
        }
        return;
    }
    if (!_caption) {
        _caption = engine::make<engine::TextField>(0, 0);
        _caption->setHAlign(engine::HAlign::Center);
        _caption->setVAlign(engine::VAlign::Center);
        _caption->setTouchable(false);
        _contents->addChild(_caption);
    }
    // The box is copied from the picture's current size at each refresh, so a resize reaches it
    // only with the next caption setter.
    _caption->setBoxSize(_background->width(), _background->height());
    _caption->setFontName(_fontName.empty() ? GpuText::regularFontName() : _fontName);
    _caption->setFontSize(_fontSize);
    _caption->setColor(_fontColor);
    _caption->setText(_text);
}

}  // namespace hearth
