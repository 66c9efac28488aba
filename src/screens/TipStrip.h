#pragma once
/// The band across the curtain's lower door that shows a gameplay tip while a match loads.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class TipStrip final : public hearth::SizableGpuView {
public:
    /// Builds the tip's text to fit a box of that size: the game's bitmap-font text in its almost-white.
    using TextMaker =
        std::function<std::shared_ptr<engine::DisplayObject>(const std::string& text, int width, int height)>;

    TipStrip(std::shared_ptr<engine::Texture> background, TextMaker makeText)
        : _backgroundTexture(std::move(background)), _makeText(std::move(makeText)) {}
    void init() override;

    /// Replaces the tip shown, built anew at the strip's size.
    void setTipText(const std::string& text);
    const std::string& tipText() const { return _text; }
    engine::Image& background() const { return *_background; }

    void updateLayout() override;

private:
    void rebuildText();

    std::shared_ptr<engine::Texture> _backgroundTexture;
    TextMaker _makeText;
    std::shared_ptr<engine::Image> _background;
    std::shared_ptr<engine::DisplayObject> _textSprite;
    std::string _text;
};

}  // namespace screens
