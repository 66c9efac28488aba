#pragma once
/// The description that comes with every atlas picture: a `TextureAtlas` document with one `SubTexture` per
/// region, giving its name, its place in the picture and the untrimmed frame it was cut from, all in the
/// picture's pixels. It is read on a loader's worker, so nothing here touches the GPU.

#include <string>
#include <string_view>
#include <vector>

namespace hearth {

struct AtlasRegionRecord {
    /// The lookup key; a name written with ".png" is kept without it, the name that clips look pieces up by.
    std::string name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double frameX = 0;
    double frameY = 0;
    /// 0 when the region was not trimmed: the frame is the region itself.
    double frameWidth = 0;
    double frameHeight = 0;
};

struct AtlasDescription {
    std::string imagePath;
    /// In document order.
    std::vector<AtlasRegionRecord> regions;

    /// Throws FileError naming `name` when the text is no atlas description.
    static AtlasDescription parse(std::string_view xml, const std::string& name);
    /// The regions of a picture drawn at `scale` of its size: places rounded to whole pixels, sizes not.
    void scale(double scale);
};

}  // namespace hearth
