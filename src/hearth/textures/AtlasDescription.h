#pragma once
/// The description that comes with every atlas picture: a `TextureAtlas` document with one `SubTexture` per
/// region, giving its name, its place in the picture and the untrimmed frame it was cut from, all in the
/// picture's pixels. It is read on a loader's worker, so nothing here touches the GPU.

#include <string>
#include <string_view>
#include <vector>

#include "spriter/AtlasBuilder.h"

namespace hearth {

struct AtlasDescription {
    std::string imagePath;
    /// In document order. A name written with ".png" is kept without it, the name that clips look pieces up
    /// by; a frame of width 0 means the region was not trimmed.
    std::vector<spriter::AtlasRegion> regions;

    /// Throws FileError naming `name` when the text is no atlas description.
    static AtlasDescription parse(std::string_view xml, const std::string& name);
    /// The regions of a picture drawn at `scale` of its size: places rounded to whole pixels, sizes not.
    void scale(double scale);
};

}  // namespace hearth
