#pragma once
/// The developer's corner of display figures: frames a second and the draw calls of the last frame drawn, renewed
/// twice a second. A developer build shows it at the bottom left, drawn at twice its size.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/OutlineFont.h"

namespace app {

class StatsDisplay : public engine::Sprite {
public:
    static constexpr double SCALE = 2;

    /// Lettered in the font file's letters; `drawCalls` answers the draw calls of the last frame.
    StatsDisplay(std::string fontFile, std::function<int()> drawCalls)
        : _fontFile(std::move(fontFile)), _drawCalls(std::move(drawCalls)) {}
    void init() override;

    /// The figures now shown.
    const std::string& text() const { return _text; }

private:
    void onFrame(double);
    void refresh();

    std::string _fontFile;
    std::function<int()> _drawCalls;
    std::shared_ptr<engine::OutlineFont> _font;
    std::string _text;
    int _frames = 0;
    double _since = -1;
};

}  // namespace app
