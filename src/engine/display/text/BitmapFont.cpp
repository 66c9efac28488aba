/*
 * Turns an XML font description into lookup tables: page files by index, glyphs by character code
 * and kerning by ordered pair. Missing or non-finite numbers are read as 0, so parsing fails only
 * for text that is not XML, for missing main elements or for a page id out of range.
 */
#include "engine/display/text/BitmapFont.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {

namespace {

// The first character fills the upper 32 bits, so order matters: (65, 86) and (86, 65) are
// different keys.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

double number(const pugi::xml_node& node, const char* name) {
    const double value = node.attribute(name).as_double(0);
    // A NaN would pass range tests such as the one on page ids, as both comparisons are false, and
    // converting it to an integer is undefined.
    return std::isfinite(value) ? value : 0;
}

// The range is tested before the cast, since converting a negative or too large double is
// undefined. An id of -1 ends up as 0, like a missing one.
char32_t codeOf(const pugi::xml_node& node, const char* name) {
    const double value = number(node, name);
    return value < 0 || value > 0x10FFFF ? char32_t{0} : static_cast<char32_t>(value);
}

}  // namespace

BitmapFont BitmapFont::parse(std::string_view xml, const std::string& name) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw FileError(name, std::string("not XML: ") + result.description());
    }
    const auto root = document.child("font");
    const auto info = root.child("info");
    const auto common = root.child("common");
    // pugixml returns an empty node for a child of an empty node, so a wrong root reaches this
    // test without a check of its own.
    if (!root || !info || !common) {
        throw FileError(name, "not a bitmap font: <font> needs <info> and <common>");
    }

    BitmapFont font;
    font._face = info.attribute("face").as_string();
    // Only the magnitude counts: -32 is read as 32. A size of 0 is replaced below by the line
    // height, or by 1, so that scaling from it never divides by zero.
    font._size = std::abs(number(info, "size"));
    font._lineHeight = number(common, "lineHeight");
    font._base = number(common, "base");
    font._pageWidth = std::max(1.0, number(common, "scaleW"));
    font._pageHeight = std::max(1.0, number(common, "scaleH"));
    if (font._size <= 0) {
        font._size = font._lineHeight > 0 ? font._lineHeight : 1;
    }

    for (const auto page : root.child("pages").children("page")) {
        const double id = number(page, "id");
        // The limit also bounds the table, which grows to the highest id: at most 256 entries.
        if (id < 0 || id > 255) {
            throw FileError(name, "page id out of range");
        }
        const auto index = static_cast<std::size_t>(id);
        // Pages may come in any order, and skipped ids stay as empty names: a lone page 2 gives
        // three entries, the first two empty.
        if (font._pages.size() <= index) {
            font._pages.resize(index + 1);
        }
        font._pages[index] = page.attribute("file").as_string();
    }

    for (const auto node : root.child("chars").children("char")) {
        BitmapGlyph glyph;
        glyph.id = codeOf(node, "id");
        glyph.x = number(node, "x");
        glyph.y = number(node, "y");
        glyph.width = number(node, "width");
        glyph.height = number(node, "height");
        glyph.xOffset = number(node, "xoffset");
        glyph.yOffset = number(node, "yoffset");
        glyph.xAdvance = number(node, "xadvance");
        // Clamped where a page's own id would throw: 300 becomes 255.
        glyph.page = static_cast<int>(std::clamp(number(node, "page"), 0.0, 255.0));
        // When an id is repeated, the last entry wins; the same holds for kerning pairs.
        font._glyphs[glyph.id] = glyph;
    }

    for (const auto node : root.child("kernings").children("kerning")) {
        font._kernings[pairKey(codeOf(node, "first"), codeOf(node, "second"))] = number(node, "amount");
    }
    return font;
}

// The pointer leads into the font's own table, so it must not outlive the font.
const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
    const auto found = _glyphs.find(id);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace engine
