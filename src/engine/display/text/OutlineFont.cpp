/*
 * Turns characters into coverage bitmaps and pixel metrics through one FreeType face. Loading
 * opens the face over bytes that the object itself keeps. The face has one current size, so glyph,
 * kerning and the line metrics each set theirs through useSize before reading from it. Drawn
 * glyphs go into a map keyed by character, size and outline, and a repeated request is answered
 * from there.
 */
#include "engine/display/text/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/Error.h"

namespace engine {

namespace {

constexpr double FIXED_ONE = 64;          // FreeType's 26.6 fixed point
constexpr double LARGEST_SIZE = 4096;     // px; no caption is larger than a big screen
constexpr double LARGEST_OUTLINE = 1024;  // px

long toFixed(double pixels) {
    return std::lround(pixels * FIXED_ONE);
}

// Packs the three values into separate bit ranges: 21 bits each for outline and size, the code
// above them. The clamps make this fit, as 4096 px is 262144 units (2^18) and 1024 px is 65536
// (2^16). A raised limit must stay below 2^21 units.
std::uint64_t glyphKey(char32_t code, long size, long outline) {
    return (static_cast<std::uint64_t>(code) << 42) | (static_cast<std::uint64_t>(size) << 21) |
           static_cast<std::uint64_t>(outline);
}

}  // namespace

struct OutlineFont::Impl {
    std::string name;
    // The face reads from this buffer for as long as it is open, because FreeType does not copy
    // it; it must not change or be freed before the face.
    std::vector<std::uint8_t> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // In 26.6 units. No clamped size is below 1, so -1 makes the first useSize set the face.
    long currentSize = -1;
    std::unordered_map<std::uint64_t, Glyph> glyphs;

    // The stroker and face belong to the library and go before it. The null checks matter when
    // fromBytes throws halfway and only some of the handles exist.
    ~Impl() {
        if (stroker) {
            FT_Stroker_Done(stroker);
        }
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }

    void fail(const std::string& what) const { throw FileError(name, what); }

    long useSize(double size) {
        // A size of 0 or less becomes the smallest step, 1/64 px, and is not refused.
        const long fixed = toFixed(std::clamp(size, 1.0 / FIXED_ONE, LARGEST_SIZE));
        if (fixed != currentSize) {
            // At 72 dots per inch a point is one pixel, so the size in points is the em in pixels:
            // 32 px is passed as 2048.
            if (FT_Set_Char_Size(face, 0, fixed, 72, 72) != 0) {
                fail("cannot set the size " + std::to_string(size));
            }
            currentSize = fixed;
        }
        return fixed;
    }

    // Draws at whatever size the face has now, so useSize must come first. When FreeType fails,
    // the glyph comes back with empty coverage, and with its advance if that was already read.
    Glyph render(char32_t code, double outline) {
        Glyph result;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // A character the font lacks has index 0, which loads the missing-glyph shape. Embedded
        // bitmaps are refused because the stroker needs a vector outline.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) {
            return result;
        }
        result.advance = static_cast<double>(face->glyph->advance.x) / FIXED_ONE;
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0) {
            return result;
        }
        if (outline > 0) {
            FT_Stroker_Set(stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border only, so the result is the whole letter grown outward, not a
            // ring. The last argument frees the unstroked shape as it is replaced.
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        }
        // On success the vector shape is freed and `shape` points to the bitmap glyph, so the
        // single FT_Done_Glyph below suits both outcomes.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
            const FT_Bitmap& bitmap = drawn->bitmap;
            result.width = static_cast<int>(bitmap.width);
            result.height = static_cast<int>(bitmap.rows);
            result.left = drawn->left;
            result.top = drawn->top;
            result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);
            for (int row = 0; row < result.height; ++row) {
                // FreeType's rows may be padded to `pitch` bytes, while coverage is packed to the
                // width, so each row is copied by itself.
                const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                std::copy(source, source + result.width, result.coverage.begin() + std::ptrdiff_t{row} * result.width);
            }
        }
        FT_Done_Glyph(shape);
        return result;
    }
};

OutlineFont::OutlineFont(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
OutlineFont::~OutlineFont() = default;

std::shared_ptr<OutlineFont> OutlineFont::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw FileError(path, "cannot open the font");
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return fromBytes(std::move(bytes), path);
}

std::shared_ptr<OutlineFont> OutlineFont::fromBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->bytes = std::move(bytes);
    if (FT_Init_FreeType(&impl->library) != 0) {
        impl->fail("cannot start the font renderer");
    }
    if (impl->bytes.empty() || FT_New_Memory_Face(impl->library, impl->bytes.data(),
                                                  static_cast<FT_Long>(impl->bytes.size()), 0, &impl->face) != 0) {
        impl->fail("not a font");
    }
    if (FT_Stroker_New(impl->library, &impl->stroker) != 0) {
        impl->fail("cannot make an outline stroker");
    }
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<OutlineFont>(new OutlineFont(std::move(impl)));
}

bool OutlineFont::hasGlyph(char32_t code) const {
    return FT_Get_Char_Index(_impl->face, code) != 0;
}

const OutlineFont::Glyph& OutlineFont::glyph(char32_t code, double size, double outline) {
    const long fixedSize = _impl->useSize(size);
    const long fixedOutline = toFixed(std::clamp(outline, 0.0, LARGEST_OUTLINE));
    const std::uint64_t key = glyphKey(code, fixedSize, fixedOutline);
    auto found = _impl->glyphs.find(key);
    if (found == _impl->glyphs.end()) {
        // Drawn from the rounded width, so that all widths sharing a key share one picture: 2.003
        // px rounds to 128 units and is drawn as exactly 2 px.
        found = _impl->glyphs.emplace(key, _impl->render(code, static_cast<double>(fixedOutline) / FIXED_ONE)).first;
    }
    return found->second;
}

double OutlineFont::kerning(char32_t first, char32_t second, double size) {
    if (!FT_HAS_KERNING(_impl->face)) {
        return 0;
    }
    _impl->useSize(size);
    FT_Vector delta{};
    // Unfitted kerning keeps fractions of a pixel instead of snapping to the grid.
    FT_Get_Kerning(_impl->face, FT_Get_Char_Index(_impl->face, first), FT_Get_Char_Index(_impl->face, second),
                   FT_KERNING_UNFITTED, &delta);
    return static_cast<double>(delta.x) / FIXED_ONE;
}

double OutlineFont::ascender(double size) {
    _impl->useSize(size);
    return static_cast<double>(_impl->face->size->metrics.ascender) / FIXED_ONE;
}

double OutlineFont::descender(double size) {
    _impl->useSize(size);
    // FreeType counts the descender as negative below the baseline: -512 units come back as 8 px.
    return -static_cast<double>(_impl->face->size->metrics.descender) / FIXED_ONE;
}

double OutlineFont::lineHeight(double size) {
    _impl->useSize(size);
    return static_cast<double>(_impl->face->size->metrics.height) / FIXED_ONE;
}

std::size_t OutlineFont::cachedGlyphs() const {
    return _impl->glyphs.size();
}

}  // namespace engine
