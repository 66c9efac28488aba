/*
 * Draws one outline font into white glyph pictures, packs them on a page and writes it as a PNG
 * beside an XML description of the glyphs' places, offsets, advances and kerning. bakeFont opens
 * the font once and runs bakeDefinition twice on the same face, which carries the pixel size as
 * shared state, so the size must be set before metrics, glyphs or kerning are read. The glyphs are
 * rendered before the page exists, since only packing tells its height.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/Command.h"
#include "bake/FontCharacters.h"
#include "engine/core/Error.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"

namespace bake {

namespace {

constexpr int SIZE_HD = 80;          // pixels per em in the high definition; the standard one is half
constexpr int PAGE_WIDTH_HD = 1024;  // texels; the standard page is half as wide
constexpr int PADDING = 4;           // texels between glyphs, so that mipmaps do not bleed into neighbours

// Offsets and advance are whole pixels at the size being baked; x and y stay 0 until pack places
// the glyph.
struct Glyph {
    char32_t id;
    engine::Bitmap picture;
    int xOffset;
    int yOffset;
    int xAdvance;
    int x = 0;
    int y = 0;
};

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

void check(FT_Error error, const std::string& file, const std::string& what) {
    if (error) {
        throw engine::FileError(file, fmt::format("{} (FreeType error {})", what, error));
    }
}

// Needs the face's size set, and `base` taken at that same size. Index 0 is FreeType's answer for
// a character the font lacks, and it stops the bake.
Glyph render(FT_Face face, char32_t id, int base, const std::string& file) {
    const FT_UInt index = FT_Get_Char_Index(face, id);
    if (index == 0) {
        throw engine::FileError(file, fmt::format("the font has no glyph for U+{:04X}", static_cast<unsigned>(id)));
    }
    check(FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT), file,
          fmt::format("cannot draw U+{:04X}", static_cast<unsigned>(id)));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    // bitmap_top counts up from the baseline, yOffset down from the line's top: base 70 and top 55
    // give 15, and a glyph rising above the ascender gets a negative offset. The advance is in
    // 64ths of a pixel, and adding 32 rounds it: 1000 becomes 1032 >> 6 = 16.
    Glyph glyph{id, engine::Bitmap(static_cast<int>(source.width), static_cast<int>(source.rows)), slot->bitmap_left,
                base - slot->bitmap_top, static_cast<int>((slot->advance.x + 32) >> 6)};
    for (int y = 0; y < glyph.picture.height; ++y) {
        for (int x = 0; x < glyph.picture.width; ++x) {
            std::uint8_t* texel = glyph.picture.at(x, y);
            texel[0] = texel[1] = texel[2] = 255;
            // FreeType's rows lie `pitch` bytes apart, which can differ from the width. The
            // coverage is copied because the next FT_Load_Glyph overwrites the slot.
            texel[3] = source.buffer[static_cast<std::ptrdiff_t>(y) * source.pitch + x];
        }
    }
    return glyph;
}

/// Rows of glyphs, tallest first; answers the page's height, a power of two.
int pack(std::vector<Glyph*> glyphs, int pageWidth) {
    // Only this copy of the pointers is sorted, so the caller's glyphs stay in character order
    // while their places are written through it. Like heights share a row, which wastes less of
    // the page.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const Glyph* a, const Glyph* b) { return a->picture.height > b->picture.height; });
    int x = PADDING;
    int y = PADDING;
    int rowHeight = 0;
    for (Glyph* glyph : glyphs) {
        // On a page 512 wide, a glyph 40 wide still fits at x = 468 (468 + 40 + 4 = 512) and wraps
        // from 469 on.
        if (x + glyph->picture.width + PADDING > pageWidth) {
            x = PADDING;
            y += rowHeight + PADDING;
            rowHeight = 0;
        }
        glyph->x = x;
        glyph->y = y;
        x += glyph->picture.width + PADDING;
        rowHeight = std::max(rowHeight, glyph->picture.height);
    }
    int height = 1;
    // A used height of 300 gives 512; exactly 256 stays 256.
    while (height < y + rowHeight + PADDING) {
        height *= 2;
    }
    return height;
}

void bakeDefinition(FT_Face face, const std::string& file, int size, int pageWidth, const std::filesystem::path& out,
                    const std::string& name) {
    check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)), file, "cannot set the size");
    const int base = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
    const int lineHeight = static_cast<int>((face->size->metrics.height + 32) >> 6);

    std::vector<Glyph> glyphs;
    for (char32_t id : fontCharacters()) {
        glyphs.push_back(render(face, id, base, file));
    }
    // From here on `glyphs` must not grow: a reallocation would leave these pointers dangling.
    std::vector<Glyph*> order;
    for (Glyph& glyph : glyphs) {
        order.push_back(&glyph);
    }
    const int pageHeight = pack(order, pageWidth);

    engine::Bitmap page(pageWidth, pageHeight);
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            std::uint8_t* texel = page.at(x, y);
            texel[0] = texel[1] = texel[2] = 255;  // white under the clear texels too, so that filtering stays white
        }
    }
    for (const Glyph& glyph : glyphs) {
        for (int y = 0; y < glyph.picture.height; ++y) {
            // Copies a whole row, four bytes a texel. A glyph with an empty picture copies nothing
            // but keeps its entry and advance below.
            std::copy_n(glyph.picture.at(0, y), glyph.picture.width * 4, page.at(glyph.x, glyph.y + y));
        }
    }

    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = name.c_str();
    info.append_attribute("size") = size;
    info.append_attribute("padding") = "0,0,0,0";
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = pageWidth;
    common.append_attribute("scaleH") = pageHeight;
    common.append_attribute("pages") = 1;
    pugi::xml_node pageNode = font.append_child("pages").append_child("page");
    pageNode.append_attribute("id") = 0;
    // Must match the name the PNG is written under at the end, in the definition's own folder.
    pageNode.append_attribute("file") = (out.stem().string() + ".png").c_str();
    pugi::xml_node chars = font.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (const Glyph& glyph : glyphs) {
        pugi::xml_node node = chars.append_child("char");
        node.append_attribute("id") = static_cast<unsigned>(glyph.id);
        node.append_attribute("x") = glyph.x;
        node.append_attribute("y") = glyph.y;
        node.append_attribute("width") = glyph.picture.width;
        node.append_attribute("height") = glyph.picture.height;
        node.append_attribute("xoffset") = glyph.xOffset;
        node.append_attribute("yoffset") = glyph.yOffset;
        node.append_attribute("xadvance") = glyph.xAdvance;
        node.append_attribute("page") = 0;
    }
    pugi::xml_node kernings = font.append_child("kernings");
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& left : glyphs) {
            for (const Glyph& right : glyphs) {
                FT_Vector kerning{};
                FT_Get_Kerning(face, FT_Get_Char_Index(face, left.id), FT_Get_Char_Index(face, right.id),
                               FT_KERNING_DEFAULT, &kerning);
                // Negative kerning is rounded by its magnitude, so both signs round alike: 96
                // gives 2 and -96 gives -2, where adding 32 and shifting would give -1. Pairs that
                // come to 0 are left out.
                const int amount = static_cast<int>(kerning.x >= 0 ? (kerning.x + 32) >> 6 : -((-kerning.x + 32) >> 6));
                if (amount != 0) {
                    pugi::xml_node node = kernings.append_child("kerning");
                    node.append_attribute("first") = static_cast<unsigned>(left.id);
                    node.append_attribute("second") = static_cast<unsigned>(right.id);
                    node.append_attribute("amount") = amount;
                }
            }
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    engine::writeFile(out.parent_path() / (out.stem().string() + ".png"), engine::encodePng(page));
    engine::writeText(out, text.str());
}

}  // namespace

// Draws the characters of the five languages at both definitions into NAME-hd.png/.fnt and NAME.png/.fnt.
void bakeFont(const Arguments& arguments) {
    const std::string& file = arguments[0];
    const std::filesystem::path folder = arguments[1];
    const std::string& name = arguments[2];
    FT_Library rawLibrary = nullptr;
    check(FT_Init_FreeType(&rawLibrary), file, "cannot start FreeType");
    // Declared before the face so that it is destroyed after it: FT_Done_FreeType also frees the
    // library's faces, and FT_Done_Face must not run on a freed one.
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    check(FT_New_Face(library.get(), file.c_str(), 0, &rawFace), file, "not a font");
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
    bakeDefinition(face.get(), file, SIZE_HD, PAGE_WIDTH_HD, folder / (name + "-hd.fnt"), name);
    // The glyphs are drawn anew at 40 pixels, not shrunk, and PADDING stays 4 texels, so this
    // page's layout need not be half of the other's.
    bakeDefinition(face.get(), file, SIZE_HD / 2, PAGE_WIDTH_HD / 2, folder / (name + ".fnt"), name);
}

}  // namespace bake
