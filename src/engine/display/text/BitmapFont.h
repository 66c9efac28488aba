#pragma once
/// A font drawn in advance into texture pages: for each character, where it sits on its page, how it is placed
/// on the line and how far it moves the pen. Read from the XML ".fnt" description that comes with the pages.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct BitmapGlyph {
    char32_t id = 0;
    /// The glyph's rectangle on its page, in texels.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// From the pen position and the line's top to the rectangle's top left, in font units (texels).
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
    int page = 0;
};

class BitmapFont {
public:
    /// Throws FileError naming `name` when the text is not a font description.
    static BitmapFont parse(std::string_view xml, const std::string& name);

    const std::string& face() const { return _face; }
    /// The size the pages were drawn at; fields scale from it.
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// From a line's top to its baseline.
    double base() const { return _base; }
    double pageWidth() const { return _pageWidth; }
    double pageHeight() const { return _pageHeight; }
    /// The image files of the pages, by page index.
    const std::vector<std::string>& pages() const { return _pages; }

    /// Null for a character the font lacks.
    const BitmapGlyph* glyph(char32_t id) const;
    /// The pen's extra move between the two characters, in font units.
    double kerning(char32_t first, char32_t second) const;

private:
    std::string _face;
    double _size = 0;
    double _lineHeight = 0;
    double _base = 0;
    double _pageWidth = 1;
    double _pageHeight = 1;
    std::vector<std::string> _pages;
    std::unordered_map<char32_t, BitmapGlyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

}  // namespace engine
