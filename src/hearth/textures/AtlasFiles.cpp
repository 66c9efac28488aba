#include "hearth/textures/AtlasFiles.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Ktx.h"
#include "engine/render/GlTexture.h"
#include "hearth/textures/AtlasDescription.h"

namespace hearth {

engine::Decode atlasFileDecoder(bool gpuTakesBc3) {
    return [gpuTakesBc3](const std::string& path) -> std::any {
        if (path.ends_with(DESCRIPTION_EXTENSION)) {
            return std::make_shared<const AtlasDescription>(AtlasDescription::parse(engine::readText(path), path));
        }
        const engine::Bytes bytes = engine::readFile(path);
        auto picture = std::make_shared<AtlasPicture>();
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
    };
}

std::shared_ptr<engine::GlTexture> uploadPicture(AtlasPicture& picture) {
    if (picture.compressed) {
        auto kept = std::make_shared<const engine::CompressedImage>(std::move(*picture.compressed));
        picture.compressed.reset();
        return engine::GlTexture::fromCompressed(
            *kept, [kept](engine::GlTexture& texture) { texture.uploadCompressed(*kept); });
    }
    auto texture = engine::GlTexture::fromBitmap(*picture.bitmap);
    picture.bitmap.reset();
    return texture;
}

std::string assetName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace hearth
