#include <filesystem>
#include <memory>

#include <cairo.h>
#include <pugixml.hpp>

#include "bake/Command.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Xml.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

constexpr int CHECKER = 16;        // pixels of the transparency checkerboard
constexpr double LABEL_SIZE = 11;  // pixels
constexpr double OUTLINE = 1;      // pixels

/// The application folder beside the baker, where the build puts it.
fs::path defaultApplicationFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "app";
}

/// The atlas's description and image, in the high definition; a compressed atlas's plain twin.
std::pair<fs::path, fs::path> atlasFiles(const fs::path& app, const std::string& name) {
    const fs::path textures = app / "assets/texturePacker";
    const fs::path description = textures / "exports-jpgxr-hd" / (name + "-hd.xml");
    fs::path image = textures / "exports-jpgxr-hd" / (name + "-hd.png");
    if (!engine::fileExists(image)) {
        image = textures / "exports-atf" / (name + "-hd.png");
    }
    if (!engine::fileExists(description)) {
        throw engine::FileError(description.string(), "no such atlas (bake the content first)");
    }
    return {description, image};
}

}  // namespace

// bake preview NAME OUT.png [APP_FOLDER]: the atlas on a checkerboard, each region outlined and named.
void bakePreview(const Arguments& arguments) {
    const fs::path app = arguments.size() > 2 ? fs::path(arguments[2]) : defaultApplicationFolder();
    const auto [descriptionFile, imageFile] = atlasFiles(app, arguments[0]);
    const pugi::xml_document description = engine::readXmlFile(descriptionFile);
    engine::Bitmap atlas = engine::readImageFile(imageFile);

    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.width, atlas.height), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < atlas.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < atlas.width; ++x) {
            const std::uint8_t* texel = atlas.at(x, y);
            const std::uint32_t alpha = texel[3];
            const auto channel = [&](int c) {
                return atlas.premultiplied ? std::uint32_t{texel[c]} : (texel[c] * alpha + 127) / 255;
            };
            row[x] = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    }
    cairo_surface_mark_dirty(picture.get());

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, atlas.width, atlas.height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* c = cairo.get();
    for (int y = 0; y < atlas.height; y += CHECKER) {
        for (int x = 0; x < atlas.width; x += CHECKER) {
            const double grey = ((x + y) / CHECKER) % 2 ? 0.62 : 0.75;
            cairo_set_source_rgb(c, grey, grey, grey);
            cairo_rectangle(c, x, y, CHECKER, CHECKER);
            cairo_fill(c);
        }
    }
    cairo_set_source_surface(c, picture.get(), 0, 0);
    cairo_paint(c);
    cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, LABEL_SIZE);
    cairo_set_line_width(c, OUTLINE);
    for (const pugi::xml_node region : description.child("TextureAtlas").children("SubTexture")) {
        const double x = engine::attributeReal(region, "x");
        const double y = engine::attributeReal(region, "y");
        cairo_set_source_rgb(c, 0.9, 0.1, 0.5);
        cairo_rectangle(c, x + 0.5, y + 0.5, engine::attributeReal(region, "width") - 1,
                        engine::attributeReal(region, "height") - 1);
        cairo_stroke(c);
        cairo_move_to(c, x + 3, y + LABEL_SIZE + 2);
        cairo_text_path(c, region.attribute("name").value());
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_set_line_width(c, 3);
        cairo_stroke_preserve(c);
        cairo_set_source_rgb(c, 0.1, 0.05, 0.15);
        cairo_fill(c);
        cairo_set_line_width(c, OUTLINE);
    }
    cairo_surface_flush(sheet.get());
    engine::makeFolders(fs::path(arguments[1]).parent_path().empty() ? "." : fs::path(arguments[1]).parent_path());
    if (cairo_surface_write_to_png(sheet.get(), arguments[1].c_str()) != CAIRO_STATUS_SUCCESS) {
        throw engine::FileError(arguments[1], "cannot write the preview");
    }
}

}  // namespace bake
