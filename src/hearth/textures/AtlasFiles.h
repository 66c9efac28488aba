#pragma once
/// Reading the two files of an atlas on a loader's worker: the description is parsed and the picture decoded
/// there, so that a group's atlases decode side by side, and the main thread only uploads. A picture is told
/// apart by its content: PNG or JPEG XR pixels (whatever the file's name says), or compressed blocks in a KTX file.

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Texture.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Loader.h"

namespace hearth {

struct AtlasPicture {
    /// Exactly one of them is set.
    std::optional<engine::Bitmap> bitmap;
    std::optional<engine::CompressedImage> compressed;
    /// The file it was read from, and read again from after a lost context.
    std::string path;
};

/// The description's extension; any other file is a picture.
inline constexpr const char* DESCRIPTION_EXTENSION = ".xml";

/// Decodes a ".xml" file to a std::shared_ptr<const AtlasDescription> and any other to a
/// std::shared_ptr<AtlasPicture>. Compressed blocks are decoded to pixels unless the GPU takes them, which the
/// caller asks on the main thread (`engine::GlTexture::supportsBc3`).
engine::Decode atlasFileDecoder(bool gpuTakesBc3);

/// Reads and decodes one picture file. Throws engine::Error naming the file.
std::shared_ptr<AtlasPicture> readPicture(const std::string& path, bool gpuTakesBc3);

/// Puts a decoded picture on the GPU and lets go of its pixels: after a lost context the texture reads its file
/// again, so that no copy of any atlas stays in memory beside the GPU's.
std::shared_ptr<engine::GlTexture> uploadPicture(AtlasPicture& picture);

/// The file name without its folder and its last extension: the name an atlas is known by.
std::string assetName(const std::string& path);

}  // namespace hearth
