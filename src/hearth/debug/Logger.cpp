/*
 * Keeps a growing text of logged messages and draws its tail as a picture on the developer
 * overlay. `Logger::init` builds the overlay and registers `show` as a tap on the engine's log, so
 * a message travels from the log through the tap to `show`, which appends it, cuts the text with
 * `lastLines` and renders the result into the overlay's texture. All of it shares the one `State`.
 * `DeviceUtils::init` has to come before `Logger::init`, which places the overlay by the screen's
 * height.
 */
#include "hearth/debug/Logger.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Texture.h"
#include "engine/display/text/OutlinedText.h"
#include "hearth/device/DeviceUtils.h"

namespace hearth {

namespace {
constexpr double HEIGHT_SHARE = 0.85;      // of the stage's height
constexpr double TOP_SCREEN_SHARE = 0.05;  // of the screen's vertical resolution

struct State {
    engine::Stage* stage = nullptr;
    std::weak_ptr<engine::DisplayObjectContainer> root;
    std::shared_ptr<engine::Image> overlay;
    std::shared_ptr<engine::OutlineFont> font;
    engine::OutlineStyle style;
    std::string text;
    bool traceOnly = false;
    bool sinkAdded = false;
};

State& state() {
    static State s;
    return s;
}

/// The last lines of the text that fit in the overlay's height: the overlay is scrolled to its end.
std::string lastLines(const std::string& text, engine::OutlineFont& font, const engine::OutlineStyle& style,
                      double height) {
    // Goes back one line per turn and measures the whole tail again, since wrapping can make a
    // line taller. For "a\nb\n" the candidates are "", "b\n" and "a\nb\n".
    std::size_t start = text.size();
    std::string shown;
    while (start > 0) {
        std::size_t from = text.rfind('\n', start - 1);
        from = from == std::string::npos ? 0 : from + 1;
        std::string candidate = text.substr(from, text.size() - from);
        // The newest line is kept even when it alone is too tall, because `shown` is still empty
        // then.
        if (engine::measureOutlinedText(font, candidate, style).height > height && !shown.empty()) {
            break;
        }
        shown = std::move(candidate);
        start = from == 0 ? 0 : from - 1;
    }
    return shown;
}

void show(std::string_view message) {
    State& s = state();
    if (!Logger::enabled || s.traceOnly || s.stage == nullptr) {
        return;
    }
    auto root = s.root.lock();
    if (!root) {
        return;
    }
    s.text.append(message);
    s.text.push_back('\n');
    const double width = s.stage->stageWidth();
    const double height = HEIGHT_SHARE * s.stage->stageHeight();
    if (s.font) {
        // Set before `lastLines` runs, so that the text is measured with the same wrapping it is
        // drawn with.
        s.style.wrapWidth = width;
        // The trailing newline keeps an empty last line, as a text field appending lines would.
        const engine::Bitmap picture =
            engine::renderOutlinedText(*s.font, lastLines(s.text, *s.font, s.style, height), s.style);
        s.overlay->setTexture(engine::Texture::fromBitmap(picture));
        s.overlay->readjustSize();
        s.overlay->setX(width - s.overlay->width());
    }
    root->addChild(s.overlay);
}
}  // namespace

void Logger::init(engine::Stage& stage, engine::DisplayObjectContainer& root, std::uint32_t color, int size) {
    State& s = state();
    s.stage = &stage;
    s.root = std::static_pointer_cast<engine::DisplayObjectContainer>(root.shared_from_this());
    s.style = {};
    s.style.size = size;
    s.style.fill = color;
    s.style.align = engine::HAlign::Right;
    s.font.reset();
    if (!fontFile.empty()) {
        try {
            s.font = engine::OutlineFont::load(fontFile);
        } catch (const std::exception& error) {
            engine::log("[Logger] No lettering for the overlay: {}", error.what());
        }
    }
    s.overlay = std::make_shared<engine::Image>(engine::Texture::fromBitmap(engine::Bitmap(2, 2)));
    s.overlay->setTouchable(false);
    s.overlay->setY(TOP_SCREEN_SHARE * DeviceUtils::screenHeight());
    // `reset` leaves `sinkAdded` set: the tap stays registered, and a second one would append
    // every message twice.
    if (!s.sinkAdded) {
        s.sinkAdded = true;
        engine::addLogTap(&show);
    }
}

void Logger::log(std::string_view message, bool traceOnly) {
    State& s = state();
    const bool before = s.traceOnly;
    // The tap receives only the message, so the flag reaches `show` through the shared state. The
    // earlier value is put back for nested calls.
    s.traceOnly = traceOnly;
    engine::log(message);
    s.traceOnly = before;
}

void Logger::reset() {
    State& s = state();
    if (s.overlay) {
        s.overlay->removeFromParent();
    }
    s.overlay.reset();
    s.stage = nullptr;
    s.root.reset();
    s.text.clear();
}

const std::string& Logger::text() {
    return state().text;
}

engine::Image* Logger::overlay() {
    return state().overlay.get();
}

}  // namespace hearth
