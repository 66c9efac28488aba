/*
 * Turns a string into positioned quads in two stages that repeat for each size tried. LineBreaker
 * first puts every character at a pen position on some line, then layoutAt aligns those lines in
 * the box, emits the quads and decides whether the text fits. layoutText drives this and, when
 * shrinking is on, runs the whole layout again at a smaller size until it fits, because a new size
 * can change every line break.
 */
#include "engine/display/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/display/text/Utf8.h"

namespace engine {

namespace {

constexpr double SHRINK_STEP = 1;    // px a try
constexpr double SMALLEST_SIZE = 1;  // px; shrinking stops here even if the text still does not fit

struct Placed {
    char32_t code;
    const BitmapGlyph* glyph;
    double x;  // pen position, px from the line's start
};

struct Line {
    std::vector<Placed> items;
    /// The right edge of its last visible glyph.
    double width = 0;
};

// Spaces never trigger a wrap and never count towards a line's width, so trailing ones may hang
// past the box without upsetting alignment or the fit.
bool isSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == 0xA0;
}

/// A line may end after a space, but never at a no-break space: French keeps "!", "?" and ":" on their word's line.
bool isBreak(char32_t code) {
    return isSpace(code) && code != 0xA0;
}

// A tab borrows the space's glyph, but its stored code stays a tab, so a line can still break
// after it. On null the caller drops the character, and the pen does not move.
const BitmapGlyph* glyphFor(const BitmapFont& font, char32_t code) {
    if (code == U'\t') {
        code = U' ';
    }
    if (const BitmapGlyph* glyph = font.glyph(code)) {
        return glyph;
    }
    if (const BitmapGlyph* glyph = font.glyph(REPLACEMENT_CHARACTER)) {
        return glyph;
    }
    return font.glyph(U'?');
}

/// Lines at one size. Words move to the next line whole; a word wider than the box breaks between characters.
class LineBreaker {
public:
    LineBreaker(const BitmapFont& font, const TextFormat& format, double scale)
        : _font(font), _format(format), _scale(scale), _lines(1) {}

    std::vector<Line> run(const std::u32string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i];
            if (code == U'\r' || code == U'\n') {
                // A carriage return and line feed pair is one break, so "a\r\n\r\nb" gives three
                // lines, the middle one empty.
                if (code == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                    ++i;
                }
                newLine();
            } else if (const BitmapGlyph* glyph = glyphFor(_font, code)) {
                place(code, glyph);
            }
        }
        for (auto& line : _lines) {
            measure(line);
        }
        return std::move(_lines);
    }

    bool brokeWord() const { return _brokeWord; }
    /// Whether an unwrapped line ran past the box.
    bool overflowed() const { return _overflowed; }

private:
    void place(char32_t code, const BitmapGlyph* glyph) {
        Line& line = _lines.back();
        double x = _pen;
        if (_format.kerning && !line.items.empty()) {
            x += _font.kerning(line.items.back().code, code) * _scale;
        }
        // The first glyph of a line is placed even if it is wider than the box; otherwise wrapping
        // would go on opening empty lines. The width test in layoutAt still reports that such text
        // does not fit.
        if (!isSpace(code) && overflows(x, glyph) && !line.items.empty()) {
            if (_format.wordWrap && _format.width > 0) {
                wrap();
                x = _pen;
                // The word has moved to a fresh line and this glyph still overflows, so the word
                // itself is wider than the box and splits here.
                if (overflows(x, glyph) && !_lines.back().items.empty()) {
                    _brokeWord = true;
                    newLine();
                    x = 0;
                }
            } else {
                _overflowed = true;
            }
        }
        // The line is looked up again because wrap and newLine grow _lines, which can leave the
        // earlier reference dangling.
        _lines.back().items.push_back({code, glyph, x});
        // Letter spacing is not scaled, so it stays the same while shrinking lowers the size.
        _pen = x + glyph->xAdvance * _scale + _format.letterSpacing;
        if (isBreak(code)) {
            _wordStart = _lines.back().items.size();
        }
    }

    // Tests the glyph's visible right edge, not its advance. At scale 0.5, a glyph with offset 1
    // and width 8 at x 46 ends at 50.5 and overflows a box of 50.
    bool overflows(double x, const BitmapGlyph* glyph) const {
        return _format.width > 0 && x + (glyph->xOffset + glyph->width) * _scale > _format.width;
    }

    /// Moves the word being written to a line of its own; with no space before it on the line, only starts one.
    void wrap() {
        Line& line = _lines.back();
        if (_wordStart == 0 || _wordStart >= line.items.size()) {
            if (_wordStart == 0) {
                _brokeWord = true;
            }
            newLine();
            return;
        }
        // With glyphs and advances of 10 in a box of 50, the "e" of "ab cdef" would end at 60. The
        // word so far, "cd", moves from 30 and 40 to 0 and 10, the pen goes to 20, and "e" lands
        // there.
        std::vector<Placed> word(line.items.begin() + static_cast<std::ptrdiff_t>(_wordStart), line.items.end());
        line.items.resize(_wordStart);
        const double shift = word.front().x;
        for (auto& item : word) {
            item.x -= shift;
        }
        newLine();
        _pen = word.back().x + word.back().glyph->xAdvance * _scale + _format.letterSpacing;
        _lines.back().items = std::move(word);
    }

    void newLine() {
        _lines.emplace_back();
        _pen = 0;
        _wordStart = 0;
    }

    void measure(Line& line) const {
        line.width = 0;
        for (const auto& item : line.items) {
            if (!isSpace(item.code)) {
                line.width = std::max(line.width, item.x + (item.glyph->xOffset + item.glyph->width) * _scale);
            }
        }
    }

    const BitmapFont& _font;
    const TextFormat& _format;
    double _scale;
    std::vector<Line> _lines;
    double _pen = 0;
    // Index of the first item after the last break on the current line; 0 means there has been
    // none, so an overflow has to split the word.
    std::size_t _wordStart = 0;
    bool _brokeWord = false;
    bool _overflowed = false;
};

// With 30 to spare the offset is 0, 15 or 30. Negative room shifts the text out of the box,
// equally on both sides when centred.
double alignOffset(double room, int where) {
    return where == 0 ? 0 : where == 1 ? room / 2 : room;
}

TextLayout layoutAt(const BitmapFont& font, const std::u32string& text, const TextFormat& format, double size) {
    const double scale = size / font.size();
    LineBreaker breaker(font, format, scale);
    std::vector<Line> lines = breaker.run(text);
    // The breaker starts with one line even for no text; dropping it makes the line count and
    // height 0.
    if (text.empty()) {
        lines.clear();
    }

    TextLayout layout;
    layout.size = size;
    layout.lineCount = static_cast<int>(lines.size());
    const double lineHeight = font.lineHeight() * scale;
    // Leading goes between lines only: three lines of 20 with a leading of 4 take 68.
    const double textHeight =
        lines.empty() ? 0 : static_cast<double>(lines.size()) * lineHeight + (lines.size() - 1) * format.leading;
    double widest = 0;
    for (const auto& line : lines) {
        widest = std::max(widest, line.width);
    }
    const double boxWidth = format.width > 0 ? format.width : widest;
    const double boxHeight = format.height > 0 ? format.height : textHeight;
    // The small tolerance keeps rounding errors from rejecting text that fills the box exactly.
    layout.fits =
        !breaker.brokeWord() && !breaker.overflowed() && textHeight <= boxHeight + 1e-9 && widest <= boxWidth + 1e-9;

    double top = alignOffset(boxHeight - textHeight, static_cast<int>(format.vAlign));
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    double upper = left;
    double lower = -left;
    for (const auto& line : lines) {
        const double start = alignOffset(boxWidth - line.width, static_cast<int>(format.hAlign));
        for (const auto& item : line.items) {
            const BitmapGlyph& glyph = *item.glyph;
            // Glyphs without an area, such as a typical space, need no quad; their advance is
            // already in the positions of the items after them.
            if (glyph.width <= 0 || glyph.height <= 0) {
                continue;
            }
            GlyphQuad quad;
            quad.x = start + item.x + glyph.xOffset * scale;
            quad.y = top + glyph.yOffset * scale;
            quad.width = glyph.width * scale;
            quad.height = glyph.height * scale;
            quad.u0 = glyph.x / font.pageWidth();
            quad.v0 = glyph.y / font.pageHeight();
            quad.u1 = (glyph.x + glyph.width) / font.pageWidth();
            quad.v1 = (glyph.y + glyph.height) / font.pageHeight();
            quad.colour = format.colour;
            quad.alpha = format.alpha;
            quad.page = glyph.page;
            quad.code = item.code;
            layout.quads.push_back(quad);
            left = std::min(left, quad.x);
            right = std::max(right, quad.x + quad.width);
            upper = std::min(upper, quad.y);
            lower = std::max(lower, quad.y + quad.height);
        }
        top += lineHeight + format.leading;
    }
    if (!layout.quads.empty()) {
        layout.bounds = {left, upper, right - left, lower - upper};
    }
    return layout;
}

}  // namespace

TextLayout layoutText(const BitmapFont& font, std::string_view text, const TextFormat& format) {
    const std::u32string codes = decodeUtf8(text);
    double size = isSet(format.size) && format.size > 0 ? format.size : font.size();
    TextLayout layout = layoutAt(font, codes, format, size);
    // Ends at the smallest size even if the text does not fit: 2.5 is followed by 1.5, then 1. A
    // size that starts at or below 1 is not changed.
    while (format.shrinkToFit && !layout.fits && size > SMALLEST_SIZE) {
        size = std::max(SMALLEST_SIZE, size - SHRINK_STEP);
        layout = layoutAt(font, codes, format, size);
    }
    return layout;
}

}  // namespace engine
