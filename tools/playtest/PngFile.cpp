/*
 * Encodes a bitmap with libpng, one row pointer per line of the picture. writePng owns the file,
 * the row list and the libpng structures, and encode makes the calls that can fail, reporting back
 * with a bool that becomes a FileError.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Error.h"

namespace playtest {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// libpng reports failure by a long jump, so nothing with a destructor lives in here.
bool encode(png_structp png, png_infop info, std::FILE* file, png_bytepp rows, int width, int height) {
    // setjmp returns 0 at first; a libpng error in any call below jumps back here with another
    // value.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, rows, static_cast<png_uint_32>(height));
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

void writePng(const std::filesystem::path& path, const engine::Bitmap& picture) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw engine::FileError(path.string(), "cannot be written");
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw engine::FileError(path.string(), "no memory to encode it");
    }
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        // Points into the picture's own pixels without copying them, so the picture must outlive
        // the encoding.
        rows[static_cast<std::size_t>(y)] = picture.at(0, y);
    }
    const bool written =
        encode(png, info, file.get(), const_cast<png_bytepp>(rows.data()), picture.width, picture.height);
    // Freed before the result is looked at, so a failed encoding releases them too.
    png_destroy_write_struct(&png, &info);
    if (!written) {
        throw engine::FileError(path.string(), "could not be encoded");
    }
}

}  // namespace playtest
