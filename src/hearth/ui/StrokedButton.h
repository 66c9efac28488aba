#pragma once
/// A picture with an outlined caption centred on it, pressed like a SpriteButton: it shrinks while held and
/// reports `triggered` when let go. Hovering it moves the keyboard focus to it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/SpriteButton.h"

namespace hearth {

class StrokedButton : public engine::Sprite, public IButtonDispatcher {
public:
    /// `fontSize` is the caption's height as a fraction of the picture's.
    StrokedButton(std::string text, std::shared_ptr<engine::Texture> texture, std::uint32_t textColor,
                  std::uint32_t strokeColor = 0, double fontSize = 0.6, int strokeAmount = 1);

    void init() override;
    void destroy() override;

    engine::Signal<> triggered;

    /// Draws the caption anew; one wider than 90% of the button is shrunk to exactly that, keeping its shape.
    void setText(const std::string& text);

    bool isEnabled() const { return _button->isEnabled(); }
    void setEnabled(bool value) { _button->setEnabled(value); }
    void setAlphaWhenDisabled(double value) { _button->alphaWhenDisabled = value; }

    SpriteButton& button() const { return *_button; }
    /// Holds the picture and the caption; the inner button's content.
    engine::Sprite& layer() const { return *_layer; }
    engine::Image& textureImage() const { return *_textureImage; }
    /// The caption's picture.
    engine::Image& textCache() const { return *_textCache; }
    RollOverHandler& rollOverHandler() const { return *_rollOverHandler; }

    void dispatchButtonEvent() override;

private:
    void forward();

    std::string _text;
    std::shared_ptr<engine::Texture> _texture;
    std::uint32_t _textColor;
    std::uint32_t _strokeColor;
    double _fontSize;
    int _strokeAmount;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _textureImage;
    std::shared_ptr<engine::Image> _textCache;
    std::shared_ptr<SpriteButton> _button;
    std::shared_ptr<RollOverHandler> _rollOverHandler;
};

}  // namespace hearth
