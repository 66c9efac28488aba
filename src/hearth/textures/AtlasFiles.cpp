/*
 * Reads atlas files into memory and moves pictures to the GPU in a separate step. The decoder
 * sorts files by extension, readPicture chooses pixels or compressed blocks by content, and
 * uploadPicture empties a picture into a texture that can fetch its file again through
 * readPicture.
 */
#include "hearth/textures/AtlasFiles.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Ktx.h"
#include "engine/render/GlTexture.h"
#include "hearth/textures/AtlasDescription.h"

namespace hearth {

engine::Decode atlasFileDecoder(bool gpuTakesBc3) {
    return [gpuTakesBc3](const std::string& path) -> std::any {
        if (path.ends_with(DESCRIPTION_EXTENSION)) {
            // The std::any must hold exactly the type that TextureManager::arrived asks for, const
            // included.
            return std::make_shared<const AtlasDescription>(AtlasDescription::parse(engine::readText(path), path));
        }
        return readPicture(path, gpuTakesBc3);
    };
}

std::shared_ptr<AtlasPicture> readPicture(const std::string& path, bool gpuTakesBc3) {
    const engine::Bytes bytes = engine::readFile(path);
    auto picture = std::make_shared<AtlasPicture>();
    picture->path = path;
    if (engine::imageFormatOf(bytes) == engine::ImageFormat::Ktx) {
        engine::CompressedImage compressed = engine::readKtx(bytes, path);
        if (gpuTakesBc3) {
            picture->compressed = std::move(compressed);
        } else {
            picture->bitmap = engine::decodeBc3(compressed);
            picture->bitmap->premultiplied = true;  // as the baker stores the blocks
        }
    } else {
        picture->bitmap = engine::decodeImage(bytes, path);
    }
    return picture;
}

std::shared_ptr<engine::GlTexture> uploadPicture(AtlasPicture& picture) {
    // Noted before the members are reset below. Passed to readPicture as gpuTakesBc3, it brings a
    // texture that began as blocks back as blocks. The path is copied too, since the picture may
    // be gone by then.
    const bool compressed = picture.compressed.has_value();
    auto reload = [path = picture.path, compressed](engine::GlTexture& texture) {
        // A file gone since the start leaves its pictures blank rather than stopping the others' return.
        try {
            const auto again = readPicture(path, compressed);
            if (again->compressed) {
                texture.uploadCompressed(*again->compressed);
            } else {
                texture.upload(*again->bitmap);
            }
        } catch (const std::exception& error) {
            engine::log("[TextureManager] Unable to restore {}: {}", path, error.what());
        }
    };
    if (picture.bitmap) {
        picture.bitmap->premultiply();  // in place: the pixels are the picture's own, and let go of below
    }
    std::shared_ptr<engine::GlTexture> texture =
        compressed ? engine::GlTexture::fromCompressed(*picture.compressed, reload)
                   : engine::GlTexture::fromBitmap(*picture.bitmap, {.mipmaps = false, .keepForRestore = false});
    // The pixel branch above is created without a reload, so it gets one here.
    texture->setReload(reload);
    // The picture is spent from here on; a second upload would find neither member set.
    picture.bitmap.reset();
    picture.compressed.reset();
    return texture;
}

// "maps/town.v2.png" gives "town.v2". TextureManager pairs a description with its picture by this
// name, so atlases in different folders must not share one.
std::string assetName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace hearth
