/*
 * Counts frame events against the engine clock and turns the count into two lines of lettering.
 * Each event runs onFrame(), which only counts until REFRESH_MS has passed, then writes _text and
 * has refresh() rebuild the child pictures from it. init() comes first, as it loads the font and
 * subscribes to the frames.
 */
#include "app/StatsDisplay.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "engine/display/text/OutlinedText.h"

namespace app {

namespace {
constexpr double REFRESH_MS = 500;
constexpr double TEXT_SIZE = 9;  // pixels, before the display's own scale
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
        // Without a font _font stays null: refresh() then draws nothing, while text() still gives
        // the figures.
        engine::log("[StatsDisplay] No lettering: {}", error.what());
    }
    enterFrame.add(this, &StatsDisplay::onFrame);
    refresh();
}

void StatsDisplay::onFrame(double) {
    ++_frames;
    const double now = static_cast<double>(engine::clock().now().count());
    // A negative _since means that no interval is open yet, so the first frame only sets its
    // start.
    if (_since < 0) {
        _since = now;
        return;
    }
    if (now - _since >= REFRESH_MS) {
        // Divided by the time really passed, since an interval ends on a frame and can run past
        // 500 ms: 31 frames in 620 ms give 31 * 1000 / 620 = 50.
        _text = fmt::format("FPS {:.0f}\nDRW {}", _frames * 1000 / (now - _since), _drawCalls ? _drawCalls() : 0);
        _frames = 0;
        _since = now;
        refresh();
    }
}

void StatsDisplay::refresh() {
    if (_text.empty()) {
        _text = "FPS -\nDRW -";
    }
    if (!_font) {
        return;
    }
    engine::OutlineStyle style;
    style.size = TEXT_SIZE;
    style.fill = TEXT_COLOR;
    style.align = engine::HAlign::Left;
    // One picture a line, the figures under each other, so that the corner stays narrow.
    std::vector<engine::Bitmap> lines;
    double width = 0;
    double height = 0;
    // The placeholder has 11 characters: its lines are 0 to 5 and 6 to 11, where min() turns the
    // failed find() into 11, and start = 12 ends the loop.
    for (std::size_t start = 0; start <= _text.size();) {
        const std::size_t end = std::min(_text.find('\n', start), _text.size());
        lines.push_back(engine::renderOutlinedText(*_font, std::string_view(_text).substr(start, end - start), style));
        width = std::max(width, static_cast<double>(lines.back().width));
        height += lines.back().height;
        start = end + 1;
    }
    removeChildren();
    // Added before the pictures so that it lies behind them; its size needs the lines measured
    // first.
    auto backing = engine::make<engine::Quad>(width + 2 * PADDING, height + 2 * PADDING, BACKING_COLOR);
    backing->setAlpha(BACKING_ALPHA);
    addChild(backing);
    double y = PADDING;
    for (const engine::Bitmap& line : lines) {
        auto picture = engine::make<engine::Image>(engine::Texture::fromBitmap(line));
        picture->setPosition(PADDING, y);
        y += line.height;
        addChild(picture);
    }
}

}  // namespace app
