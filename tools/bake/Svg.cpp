/*
 * Renders SVG text to bitmaps and rewrites SVG documents before they are drawn. Rendering goes
 * from librsvg through a cairo surface to straight-alpha texels, whose clear border is then filled
 * with colour. Splitting and merging work on parsed trees and hand back plain SVG text, while
 * recolouring edits the raw text without parsing it. Nothing is kept between calls, so the steps
 * can be chained through strings.
 */
#include "bake/Svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/io/Xml.h"

namespace bake {

namespace {

constexpr int BLEED_PASSES = 2;  // texels of colour spread into the clear border

std::string save(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// An id attribute is enough, even an empty one. Callers pass direct children of the root, so
// nested groups stay part of their piece.
bool isPiece(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == "g" && node.attribute("id");
}

/// Clear texels take the mean colour of their coloured neighbours, a ring at a time.
void bleed(engine::Bitmap& bitmap) {
    // The mask is kept apart from the alpha channel because filled texels keep alpha 0, and a
    // later pass could not tell them from untouched ones.
    std::vector<bool> coloured(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            coloured[static_cast<std::size_t>(y) * bitmap.width + x] = bitmap.at(x, y)[3] != 0;
        }
    }
    for (int pass = 0; pass < BLEED_PASSES; ++pass) {
        // Marks go into a copy so that texels filled in this pass do not feed their neighbours
        // until the next. In a single row with colour only at x = 5, the first pass fills 4 and 6,
        // the second 3 and 7; marking in place would smear colour along the whole scan direction.
        std::vector<bool> next = coloured;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (coloured[static_cast<std::size_t>(y) * bitmap.width + x]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(bitmap.height - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(bitmap.width - 1, x + 1); ++nx) {
                        if (coloured[static_cast<std::size_t>(ny) * bitmap.width + nx]) {
                            for (int c = 0; c < 3; ++c) {
                                sum[c] += bitmap.at(nx, ny)[c];
                            }
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    for (int c = 0; c < 3; ++c) {
                        // Only colour is written. Alpha stays 0, so the texel remains invisible by
                        // itself and its colour counts only where neighbouring texels are blended.
                        bitmap.at(x, y)[c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    next[static_cast<std::size_t>(y) * bitmap.width + x] = true;
                }
            }
        }
        coloured = std::move(next);
    }
}

}  // namespace

engine::Bitmap renderSvg(std::string_view text, const std::string& name, double scale) {
    engine::parseXml(text, name);
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!handle) {
        // The message is copied first, since g_clear_error frees the string it points to.
        const std::string what = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw engine::FileError(name, what);
    }
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw engine::FileError(name, "the picture needs a width and a height");
    }
    // Rounding up keeps a partly covered last column or row: 33 units at scale 0.5 give 16.5,
    // hence 17 pixels. The floor of 1 avoids an empty surface.
    const int pixelsWide = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::ceil(height * scale)));
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    // The viewport keeps the unrounded size, so the picture is not stretched to fill the
    // rounded-up pixels.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const std::string what = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw engine::FileError(name, what);
    }
    // Cairo requires a flush before the pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface.get());

    engine::Bitmap bitmap(pixelsWide, pixelsHigh);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < pixelsHigh; ++y) {
        // The stride counts bytes and may include padding, so rows are found through the byte
        // pointer rather than by width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < pixelsWide; ++x) {
            const std::uint32_t argb = row[x];  // premultiplied, in the machine's word order
            const int alpha = static_cast<int>(argb >> 24);
            std::uint8_t* texel = bitmap.at(x, y);
            texel[3] = static_cast<std::uint8_t>(alpha);
            if (alpha == 0) {
                continue;
            }
            const int channels[3] = {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
                                     static_cast<int>(argb & 0xff)};
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication, with half of alpha added to round to nearest:
                // channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Clear texels have
                // skipped this division by alpha.
                texel[c] = static_cast<std::uint8_t>(std::min(255, (channels[c] * 255 + alpha / 2) / alpha));
            }
        }
    }
    bleed(bitmap);
    return bitmap;
}

// Gives one document per top-level piece, then one per swap group found in the definitions, both
// in document order. Pieces a and b with swap c give three documents.
std::vector<PieceSvg> splitPieces(std::string_view text, const std::string& name) {
    const pugi::xml_document source = engine::parseXml(text, name);
    const pugi::xml_node root = source.child("svg");
    if (!root) {
        throw engine::FileError(name, "line 1: a pieces file is an <svg>");
    }
    std::vector<std::string> pieces;
    for (const pugi::xml_node child : root.children()) {
        if (isPiece(child)) {
            pieces.push_back(child.attribute("id").value());
        }
    }
    std::vector<std::string> swaps;
    for (const pugi::xml_node node : root.child("defs").children("g")) {
        if (node.attribute("data-swaps")) {
            swaps.push_back(node.attribute("id").value());
        }
    }

    std::vector<PieceSvg> result;
    // Removal is destructive, so each call starts from a fresh copy of the source. Everything that
    // is not a piece stays, which keeps shared definitions available to the piece left behind.
    const auto alone = [&](const std::string& id, bool fromDefinitions) {
        pugi::xml_document copy;
        copy.reset(source);
        pugi::xml_node copyRoot = copy.child("svg");
        for (pugi::xml_node child = copyRoot.first_child(); child;) {
            // The sibling is fetched before the removal, which invalidates the child.
            pugi::xml_node next = child.next_sibling();
            if (isPiece(child) && (fromDefinitions || id != child.attribute("id").value())) {
                copyRoot.remove_child(child);
            }
            child = next;
        }
        if (fromDefinitions) {
            pugi::xml_node definitions = copyRoot.child("defs");
            pugi::xml_node swap = definitions.find_child_by_attribute("g", "id", id.c_str());
            // Groups inside defs are not drawn directly, so the swap moves out to the root. It is
            // copied before the original goes, and the removal leaves its id in the document once.
            copyRoot.append_copy(swap);
            definitions.remove_child(swap);
        }
        result.push_back({id, save(copy)});
    };
    for (const std::string& id : pieces) {
        alone(id, false);
    }
    for (const std::string& id : swaps) {
        alone(id, true);
    }
    return result;
}

// Lays the variant over the base by id: a match replaces the base's node, anything new is added,
// and the rest of the base stays. The root's own attributes come from the base, and variant
// children that are neither defs nor pieces are ignored.
std::string mergeVariant(std::string_view base, const std::string& baseName, std::string_view variant,
                         const std::string& variantName) {
    pugi::xml_document merged = engine::parseXml(base, baseName);
    const pugi::xml_document own = engine::parseXml(variant, variantName);
    pugi::xml_node root = merged.child("svg");
    // An empty defs is created when the base has none, because it also anchors the first new
    // piece.
    pugi::xml_node definitions = root.child("defs") ? root.child("defs") : root.prepend_child("defs");
    const auto byId = [](pugi::xml_node parent, const char* id) { return parent.find_child_by_attribute("id", id); };
    // New pieces join at the front, in their own order, after the definitions.
    pugi::xml_node front = definitions;
    for (const pugi::xml_node child : own.child("svg").children()) {
        if (std::string_view(child.name()) == "defs") {
            for (const pugi::xml_node definition : child.children()) {
                const char* id = definition.attribute("id").value();
                // A definition without an id, or with an empty one, replaces nothing and is
                // appended.
                pugi::xml_node old = *id ? byId(definitions, id) : pugi::xml_node();
                if (old) {
                    definitions.insert_copy_before(definition, old);
                    definitions.remove_child(old);
                } else {
                    definitions.append_copy(definition);
                }
            }
        } else if (isPiece(child)) {
            pugi::xml_node old = byId(root, child.attribute("id").value());
            if (old) {
                // The old node marks the position, so it is removed only after the copy is in.
                // Keeping the slot keeps the paint order, as SVG draws in document order.
                root.insert_copy_before(child, old);
                root.remove_child(old);
            } else {
                // Moving the anchor along preserves order: new x and y before base piece a give
                // defs, x, y, a, whereas a fixed anchor would give y, x.
                front = root.insert_copy_after(child, front);
            }
        }
    }
    return save(merged);
}

// Keys must be six lower-case hex digits without '#', since the text is lowered before the lookup;
// replacements go in as given. Output is never scanned again, so mapping one colour to a second
// and that to a third does not chain.
std::string recolor(std::string_view text, const std::map<std::string, std::string>& colours) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && i + 7 <= text.size()) {
            std::string colour(text.substr(i + 1, 6));
            std::transform(colour.begin(), colour.end(), colour.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // A further hex digit means a longer form such as #rrggbbaa, which is copied
            // unchanged.
            const bool wholeColour = i + 7 == text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 7]));
            auto found = colours.find(colour);
            if (wholeColour && found != colours.end()) {
                result += '#' + found->second;
                // Together with the loop's own step this passes the '#' and its six digits.
                i += 6;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace bake
