#include "app/StatsDisplay.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "engine/display/text/OutlinedText.h"

namespace app {

namespace {
constexpr double REFRESH_MS = 500;
constexpr double TEXT_SIZE = 12;  // pixels, before the display's own scale
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr std::uint32_t BACKING_COLOR = 0x000000;
constexpr double BACKING_ALPHA = 0.6;
constexpr double PADDING = 3;  // pixels
}  // namespace

void StatsDisplay::init() {
    Sprite::init();
    setTouchable(false);
    setName("stats");
    setScaleX(SCALE);
    setScaleY(SCALE);
    try {
        _font = engine::OutlineFont::load(_fontFile);
    } catch (const std::exception& error) {
        engine::log("[StatsDisplay] No lettering: {}", error.what());
    }
    enterFrame.add(this, &StatsDisplay::onFrame);
    refresh();
}

void StatsDisplay::onFrame(double) {
    ++_frames;
    const double now = static_cast<double>(engine::clock().now().count());
    if (_since < 0) {
        _since = now;
        return;
    }
    if (now - _since >= REFRESH_MS) {
        _text = fmt::format("FPS {:.0f}  DRW {}", _frames * 1000 / (now - _since), _drawCalls ? _drawCalls() : 0);
        _frames = 0;
        _since = now;
        refresh();
    }
}

void StatsDisplay::refresh() {
    if (_text.empty()) {
        _text = "FPS -  DRW -";
    }
    if (!_font) {
        return;
    }
    engine::OutlineStyle style;
    style.size = TEXT_SIZE;
    style.fill = TEXT_COLOR;
    style.align = engine::HAlign::Left;
    const engine::Bitmap letters = engine::renderOutlinedText(*_font, _text, style);
    if (_picture) {
        _picture->removeFromParent();
    }
    removeChildren();
    auto backing = engine::make<engine::Quad>(letters.width + 2 * PADDING, letters.height + 2 * PADDING, BACKING_COLOR);
    backing->setAlpha(BACKING_ALPHA);
    addChild(backing);
    _picture = engine::make<engine::Image>(engine::Texture::fromBitmap(letters));
    _picture->setPosition(PADDING, PADDING);
    addChild(_picture);
}

}  // namespace app
