/*
 * Breaks text into lines, draws the letters into coverage masks and blends those into one
 * premultiplied bitmap. Breaker places each character with the font's advances and kerning;
 * measuring and rendering both run it, so they agree on the lines. Rendering sizes the bitmap from
 * the measured text plus a margin for outline and glow, then stamps every glyph into a fill mask
 * and, if outlined, an outer mask. The glow is a blurred, shifted copy of the outer mask. Colour
 * enters only in the last loop, pixel by pixel.
 */
#include "engine/display/text/OutlinedText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/text/Utf8.h"

namespace engine {

namespace {

constexpr int EMPTY_SIDE = 2;          // px of the bitmap given for nothing to draw
constexpr int BLUR_PASSES = 3;         // three box blurs come close to a bell curve
constexpr double LARGEST_SIDE = 8192;  // px; a caption wider than this is a mistake, not a caption

// One line: `pens` holds the x of each character in `codes`, index for index, from the line's own
// left edge.
struct Run {
    std::u32string codes;
    std::vector<double> pens;
    double width = 0;
};

// The no-break space counts here too: it never starts a wrap and adds no width at a line's end.
bool isSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0xA0;
}

/// A line may end after a space, but never at a no-break space: French keeps "!", "?" and ":" on their word's line.
bool isBreak(char32_t code) {
    return isSpace(code) && code != 0xA0;
}

/// Lines of the text, each word kept whole unless it alone is wider than the wrap width.
class Breaker {
public:
    // Starts with one empty line, so _runs.back() is valid from the first character and the result
    // has at least one line.
    Breaker(OutlineFont& font, const OutlineStyle& style) : _font(font), _style(style), _runs(1) {}

    // Serves one text per Breaker, since the lines are moved out at the end.
    std::vector<Run> run(const std::u32string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i];
            if (code == U'\r' || code == U'\n') {
                // A CR LF pair is one line end; skipping the LF avoids an empty line between.
                if (code == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                    ++i;
                }
                _runs.emplace_back();
                _pen = 0;
                _wordStart = 0;
            } else {
                place(code == U'\t' ? U' ' : code);
            }
        }
        for (auto& run : _runs) {
            measure(run);
        }
        return std::move(_runs);
    }

private:
    // Puts a character at the pen, first wrapping if it would pass the width. With a width of 100
    // and advances of 30, "a bcd" has c at 90, ending at 120; b moves to a new line at 0 and c
    // follows at 30.
    void place(char32_t code) {
        Run* run = &_runs.back();
        double x = _pen;
        if (!run->codes.empty()) {
            x += _font.kerning(run->codes.back(), code, _style.size);
        }
        const double advance = _font.glyph(code, _style.size).advance;
        // Spaces may hang past the edge without wrapping. A line with nothing on it takes any
        // character, so a glyph wider than the wrap width still lands somewhere.
        if (_style.wrapWidth > 0 && !isSpace(code) && !run->codes.empty() && x + advance > _style.wrapWidth) {
            run = &wrap();
            x = _pen;
            // Moving the word may not gain enough room. If it began at 10 and its next character
            // would end at 115, it still ends at 105 on the new line, past 100, so the word is
            // split here.
            if (!run->codes.empty() && x + advance > _style.wrapWidth) {
                _runs.emplace_back();
                run = &_runs.back();
                x = 0;
                _wordStart = 0;
            }
        }
        run->codes.push_back(code);
        run->pens.push_back(x);
        _pen = x + advance;
        if (isBreak(code)) {
            // Index of the first character after the space, which is where wrap cuts; the space
            // stays on the old line.
            _wordStart = run->codes.size();
        }
    }

    /// Moves the word being written to a new line, and returns that line.
    Run& wrap() {
        Run moved;
        Run& last = _runs.back();
        // Without a break on the line, or with one right at its end, there is nothing to carry
        // over and the new line starts empty.
        if (_wordStart > 0 && _wordStart < last.codes.size()) {
            const double shift = last.pens[_wordStart];
            for (std::size_t i = _wordStart; i < last.codes.size(); ++i) {
                moved.codes.push_back(last.codes[i]);
                moved.pens.push_back(last.pens[i] - shift);
            }
            last.codes.resize(_wordStart);
            last.pens.resize(_wordStart);
            _pen -= shift;
        } else {
            _pen = 0;
        }
        // Appending can move the runs in memory, so `last` and the caller's old pointer are dead
        // after this; place goes on with the returned reference.
        _runs.push_back(std::move(moved));
        _wordStart = 0;
        return _runs.back();
    }

    // Spaces are skipped so that those at the end of a line do not push centred or right-aligned
    // text to the left.
    void measure(Run& run) {
        run.width = 0;
        for (std::size_t i = 0; i < run.codes.size(); ++i) {
            if (!isSpace(run.codes[i])) {
                run.width = std::max(run.width, run.pens[i] + _font.glyph(run.codes[i], _style.size).advance);
            }
        }
    }

    OutlineFont& _font;
    const OutlineStyle& _style;
    std::vector<Run> _runs;
    double _pen = 0;
    std::size_t _wordStart = 0;
};

/// A coverage map of the whole bitmap, 0 to 1.
struct Mask {
    int width;
    int height;
    std::vector<double> values;

    Mask(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h, 0.0) {}
    double& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    // Reading outside gives 0, which lets glowOf sample beyond the edges; `at` has no such check.
    double get(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[static_cast<std::size_t>(y) * width + x];
    }

    // `penX` and `baseline` are bitmap pixels with y down, while glyph.top counts up: a top of 25
    // on baseline 40 starts at row 15. Pixels outside the mask are dropped.
    void stamp(const OutlineFont::Glyph& glyph, int penX, int baseline) {
        const int left = penX + glyph.left;
        const int top = baseline - glyph.top;
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const int x = left + column;
                const int y = top + row;
                if (x >= 0 && y >= 0 && x < width && y < height) {
                    const double value = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column] / 255.0;
                    // The larger coverage wins, so where neighbouring glyphs overlap the value
                    // stays within 1.
                    at(x, y) = std::max(at(x, y), value);
                }
            }
        }
    }
};

/// One pass of a running-sum box blur along rows (step 1) or columns (step width).
void boxBlur(std::vector<double>& values, int count, int lines, int stride, int step, int radius) {
    // The results overwrite `values`, so the sums read from this copy of the line.
    std::vector<double> line(static_cast<std::size_t>(count));
    const double span = 2.0 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const std::size_t origin = static_cast<std::size_t>(l) * stride;
        for (int i = 0; i < count; ++i) {
            line[static_cast<std::size_t>(i)] = values[origin + static_cast<std::size_t>(i) * step];
        }
        double sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += i >= 0 && i < count ? line[static_cast<std::size_t>(i)] : 0;
        }
        for (int i = 0; i < count; ++i) {
            values[origin + static_cast<std::size_t>(i) * step] = sum / span;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= leaving >= 0 ? line[static_cast<std::size_t>(leaving)] : 0;
            sum += entering < count ? line[static_cast<std::size_t>(entering)] : 0;
        }
    }
}

Mask glowOf(const Mask& source, const OutlineStyle& style) {
    Mask glow = source;
    // Each pass spreads by its own radius, so three passes of 3 reach the 9 px of a glowRadius of
    // 9. The minimum of 1 keeps a tiny radius from blurring nothing.
    const int radius = std::max(1, static_cast<int>(toInt(std::round(style.glowRadius / BLUR_PASSES))));
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        boxBlur(glow.values, glow.width, glow.height, glow.width, 1, radius);
        boxBlur(glow.values, glow.height, glow.width, 1, glow.width, radius);
    }
    Mask shifted(glow.width, glow.height);
    const int dx = static_cast<int>(toInt(std::round(style.glowX)));
    const int dy = static_cast<int>(toInt(std::round(style.glowY)));
    for (int y = 0; y < glow.height; ++y) {
        for (int x = 0; x < glow.width; ++x) {
            // Sampling at x - dx moves the glow right by dx, and y - dy moves it down by dy.
            shifted.at(x, y) = std::min(1.0, glow.get(x - dx, y - dy) * style.glowStrength);
        }
    }
    return shifted;
}

struct Colour {
    double r, g, b;
};

Colour colourOf(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(toInt(std::round(clamp(value, 0, 1) * 255)));
}

double alignOffset(double room, HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? room / 2 : room;
}

}  // namespace

TextSize measureOutlinedText(OutlineFont& font, std::string_view text, const OutlineStyle& style) {
    const std::u32string codes = decodeUtf8(text);
    // Written as a negation so that a NaN size also ends here.
    if (codes.empty() || !(style.size > 0)) {
        return {};
    }
    const std::vector<Run> runs = Breaker(font, style).run(codes);
    TextSize size;
    for (const auto& run : runs) {
        size.width = std::max(size.width, run.width);
    }
    size.height = static_cast<double>(runs.size() - 1) * (font.lineHeight(style.size) + style.leading) +
                  font.ascender(style.size) + font.descender(style.size);
    return size;
}

Bitmap renderOutlinedText(OutlineFont& font, std::string_view text, const OutlineStyle& style) {
    const TextSize measured = measureOutlinedText(font, text, style);
    // Text made only of spaces has no width either and also gets the small bitmap.
    if (measured.width <= 0) {
        Bitmap empty(EMPTY_SIDE, EMPTY_SIDE);
        empty.premultiplied = true;
        return empty;
    }
    const std::vector<Run> runs = Breaker(font, style).run(decodeUtf8(text));
    const double outline = std::max(0.0, style.outlineWidth);
    // One margin serves all four sides, so the larger offset counts whichever way the glow is
    // moved.
    const double glowReach =
        style.glowRadius > 0 ? style.glowRadius + std::max(std::abs(style.glowX), std::abs(style.glowY)) : 0;
    // The extra pixel leaves room for pens and baselines rounded to whole pixels. An outline of 2,
    // a radius of 6 and a glowY of 4 give 2 + 10 + 1 = 13.
    const double margin = std::ceil(outline + glowReach + 1);
    const int width = static_cast<int>(toInt(std::min(LARGEST_SIDE, std::ceil(measured.width + 2 * margin))));
    // Accents on capitals may reach above the font's ascender, and some tails below its descender: room for them.
    const double ascender = font.ascender(style.size);
    const double descender = font.descender(style.size);
    double above = 0;
    double below = 0;
    for (const Run& run : runs) {
        for (const char32_t code : run.codes) {
            const OutlineFont::Glyph& glyph = font.glyph(code, style.size);
            above = std::max(above, glyph.top - ascender);
            below = std::max(below, glyph.height - glyph.top - descender);
        }
    }
    above = std::ceil(above);
    const int height =
        static_cast<int>(toInt(std::min(LARGEST_SIDE, std::ceil(measured.height + above + below + 2 * margin))));

    Mask fill(width, height);
    Mask outer(width, height);
    const double lineStep = font.lineHeight(style.size) + style.leading;
    for (std::size_t line = 0; line < runs.size(); ++line) {
        const Run& run = runs[line];
        const int baseline =
            static_cast<int>(toInt(std::round(margin + above + ascender + static_cast<double>(line) * lineStep)));
        // Lines are aligned within the widest line, not within wrapWidth.
        const double start = margin + alignOffset(measured.width - run.width, style.align);
        for (std::size_t i = 0; i < run.codes.size(); ++i) {
            const int pen = static_cast<int>(toInt(std::round(start + run.pens[i])));
            fill.stamp(font.glyph(run.codes[i], style.size), pen, baseline);
            if (outline > 0) {
                outer.stamp(font.glyph(run.codes[i], style.size, outline), pen, baseline);
            }
        }
    }
    // Makes the outer mask cover at least the letters. Without an outline it becomes a copy of the
    // fill, which the glow is then made from.
    for (std::size_t i = 0; i < outer.values.size(); ++i) {
        outer.values[i] = std::max(outer.values[i], fill.values[i]);
    }
    // A mask of width 0 stands for no glow and is tested as such in the pixel loop.
    const Mask glow = style.glowRadius > 0 ? glowOf(outer, style) : Mask(0, 0);

    const Colour fillColour = colourOf(style.fill);
    const Colour outlineColour = colourOf(style.outline);
    const Colour glowColour = colourOf(style.glow);
    Bitmap bitmap(width, height);
    bitmap.premultiplied = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Layers from the bottom, each over the one below, in premultiplied colour.
            double r = 0, g = 0, b = 0, a = 0;
            // The running r, g and b already include their alpha, so only the new colour is
            // multiplied: white at 0.5 over opaque black gives 0.5 with alpha 1.
            const auto over = [&](const Colour& colour, double alpha) {
                r = colour.r * alpha + r * (1 - alpha);
                g = colour.g * alpha + g * (1 - alpha);
                b = colour.b * alpha + b * (1 - alpha);
                a = alpha + a * (1 - alpha);
            };
            if (glow.width > 0) {
                over(glowColour, glow.get(x, y) * style.glowAlpha);
            }
            if (outline > 0) {
                over(outlineColour, outer.get(x, y) * style.outlineAlpha);
            }
            over(fillColour, fill.get(x, y) * style.fillAlpha);
            std::uint8_t* pixel = bitmap.at(x, y);
            pixel[0] = toByte(r);
            pixel[1] = toByte(g);
            pixel[2] = toByte(b);
            pixel[3] = toByte(a);
        }
    }
    return bitmap;
}

}  // namespace engine
