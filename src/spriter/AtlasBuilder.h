#pragma once
/// Draws a list of pictures into one atlas picture and writes its description: each picture gets a padded place
/// from the packer, is drawn at the atlas's scale without smoothing, and is named after its file without ".png",
/// the name that the clips look their pieces up by. The content baker packs the game's atlases with it, and the
/// runtime packing of loose animation files uses it too.

#include <string>
#include <vector>

#include "engine/io/Bitmap.h"

namespace spriter {

/// A picture to pack, under the name of its file.
struct NamedBitmap {
    std::string name;
    engine::Bitmap bitmap;
};

/// One region of the atlas, in the atlas picture's pixels.
struct AtlasRegion {
    std::string name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Where the untrimmed picture's corner lies from the region's (0 or less), and its size.
    double frameX = 0;
    double frameY = 0;
    double frameWidth = 0;
    double frameHeight = 0;
};

struct AtlasOptions {
    double scale = 1;
    int padding = 2;  // pixels around each picture
    int width = 2048;
    int height = 2048;
    /// Cuts away fully transparent borders; the frame keeps the untrimmed size.
    bool trim = false;
    /// Repeats each picture's edge pixels into its padding, so that filtering at the edge finds no transparent
    /// black to bleed in.
    bool extrude = false;
};

struct Atlas {
    engine::Bitmap picture;
    std::vector<AtlasRegion> regions;
    /// The pictures that found no room, left out.
    std::vector<std::string> leftOut;
    /// The description, as the texture atlas format writes it.
    std::string description;
    double packTime = 0;  // ms
};

/// The region name of a picture file: without a leading "/" and without ".png".
std::string regionName(std::string fileName);

/// Packs in list order; a picture that finds no room is left out with a trace line, and the rest still go in.
Atlas buildAtlas(const std::vector<NamedBitmap>& pictures, const AtlasOptions& options = {});

/// The description of these regions around the image file `imagePath`.
std::string describeAtlas(const std::vector<AtlasRegion>& regions, const std::string& imagePath = "atlas.png");

}  // namespace spriter
