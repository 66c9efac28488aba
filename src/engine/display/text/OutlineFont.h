#pragma once
/// A vector font that draws its glyphs at any size, filled or grown by an outline. Captions and titles are
/// rendered from it into bitmaps (see OutlinedText.h). Each glyph is drawn once per size and outline width and
/// then kept.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OutlineFont {
public:
    /// One glyph's coverage, 0 to 255, rows from the top; `left` and `top` place it from the pen on the baseline
    /// (y up), in pixels.
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        double advance = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Throws FileError when the file is missing or not a font.
    static std::shared_ptr<OutlineFont> load(const std::string& path);
    /// The font file's bytes, read by the caller; `name` is for errors.
    static std::shared_ptr<OutlineFont> fromBytes(std::vector<std::uint8_t> bytes, const std::string& name);

    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;
    ~OutlineFont();

    /// Whether the font has a real glyph for the character, not its missing-glyph box.
    bool hasGlyph(char32_t code) const;
    /// `size` is the em in pixels; `outline` 0 gives the plain glyph, more grows it by that many pixels all round.
    /// The reference holds until the next call.
    const Glyph& glyph(char32_t code, double size, double outline = 0);
    /// The pen's extra move between two characters, in pixels.
    double kerning(char32_t first, char32_t second, double size);
    /// From the baseline up to the top of the tallest glyphs, and down (positive) below it, in pixels.
    double ascender(double size);
    double descender(double size);
    /// From one baseline to the next, in pixels.
    double lineHeight(double size);

    std::size_t cachedGlyphs() const;

private:
    struct Impl;
    explicit OutlineFont(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
