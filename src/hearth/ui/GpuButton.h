#pragma once
/// The push button that most controls of the menus and the HUD use: a picture, with an optional caption, that
/// shows its pressed picture and shrinks about its centre while held, and reports `triggered` when let go over
/// it. A press dragged more than 50 px outside it is given up. Focus can press it too.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ButtonBase.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/ui/IButtonDispatcher.h"

namespace hearth {

class GpuButton : public engine::ButtonBase, public IButtonDispatcher {
public:
    /// Without a pressed picture the button keeps its up picture while held.
    explicit GpuButton(std::shared_ptr<engine::Texture> upState, std::string text = "",
                       std::shared_ptr<engine::Texture> downState = nullptr);

    void init() override;

    /// Both states show `texture` from now on, at once.
    void setTexture(const std::shared_ptr<engine::Texture>& texture);
    /// Sizes the picture only; the caption keeps its box until the text changes.
    void setImageSize(double width, double height);

    const std::shared_ptr<engine::Texture>& upState() const { return _upState; }
    const std::shared_ptr<engine::Texture>& downState() const { return _downState; }
    void setUpState(std::shared_ptr<engine::Texture> texture);
    void setDownState(std::shared_ptr<engine::Texture> texture);

    /// The caption, centred on the picture in `fontName` (the regular font when empty).
    const std::string& text() const { return _text; }
    void setText(std::string value);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string value);
    /// In stage pixels; NaN takes the font's own size.
    double fontSize() const { return _fontSize; }
    void setFontSize(double value);
    std::uint32_t fontColor() const { return _fontColor; }
    void setFontColor(std::uint32_t rgb);

    /// The contents' scale while held.
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double value) { _scaleWhenDown = value; }
    /// The contents' alpha while disabled.
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double value);

    engine::Image& background() const { return *_background; }
    engine::Sprite& contents() const { return *_contents; }
    /// Null while the button has no caption.
    engine::TextField* caption() const { return _caption.get(); }

    /// Reports `triggered` as a click would, even while the button is disabled.
    void dispatchButtonEvent() override;

protected:
    void stateChanged(State state) override;

private:
    void showState();
    void updateCaption();

    std::shared_ptr<engine::Texture> _upState;
    std::shared_ptr<engine::Texture> _downState;
    std::string _text;
    std::string _fontName;
    double _fontSize;
    std::uint32_t _fontColor = 0;
    double _scaleWhenDown;
    double _alphaWhenDisabled;
    std::shared_ptr<engine::Sprite> _contents;
    std::shared_ptr<engine::Image> _background;
    std::shared_ptr<engine::TextField> _caption;
};

}  // namespace hearth
