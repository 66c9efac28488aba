/*
 * Turns an atlas document into a list of regions and resizes that list for a picture drawn at
 * another scale. parse throws at the first bad region, so a caller gets a complete description or
 * none, while scale changes the regions in place.
 */
#include "hearth/textures/AtlasDescription.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/io/Xml.h"

namespace hearth {

namespace {
constexpr std::string_view IMAGE_EXTENSION = ".png";

// Removes one ending, in lower case only: "hat.png" becomes "hat", but "hat.PNG" stays. A name of
// just ".png" ends up empty, which parse rejects.
std::string regionName(std::string name) {
    if (name.ends_with(IMAGE_EXTENSION)) {
        name.resize(name.size() - IMAGE_EXTENSION.size());
    }
    return name;
}

// Halves go up for negative values too, unlike std::round: -2.5 gives -2, not -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
}  // namespace

AtlasDescription AtlasDescription::parse(std::string_view xml, const std::string& name) {
    const pugi::xml_document document = engine::parseXml(xml, name);
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) {
        throw engine::FileError(name, "not an atlas description (no TextureAtlas element)");
    }
    AtlasDescription description;
    description.imagePath = root.attribute("imagePath").as_string();
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        spriter::AtlasRegion region;
        region.name = regionName(node.attribute("name").as_string());
        if (region.name.empty()) {
            throw engine::FileError(name, "a region without a name");
        }
        region.x = engine::attributeReal(node, "x");
        region.y = engine::attributeReal(node, "y");
        region.width = engine::attributeReal(node, "width");
        region.height = engine::attributeReal(node, "height");
        region.frameX = engine::attributeReal(node, "frameX");
        region.frameY = engine::attributeReal(node, "frameY");
        region.frameWidth = engine::attributeReal(node, "frameWidth");
        region.frameHeight = engine::attributeReal(node, "frameHeight");
        for (double value : {region.x, region.y, region.width, region.height, region.frameX, region.frameY,
                             region.frameWidth, region.frameHeight}) {
            // NaN compares false with everything, so it would slip through later tests such as
            // frameWidth > 0 and be taken for an untrimmed region.
            if (std::isnan(value)) {
                throw engine::FileError(name, "region \"" + region.name + "\" has a value that is not a number");
            }
        }
        description.regions.push_back(std::move(region));
    }
    return description;
}

void AtlasDescription::scale(double scale) {
    for (spriter::AtlasRegion& region : regions) {
        // At scale 0.5 an x of 15 becomes 8, while a width of 15 becomes 7.5. The rounding is not
        // undone by scaling back, so repeated calls drift.
        region.x = roundHalfUp(region.x * scale);
        region.y = roundHalfUp(region.y * scale);
        region.width *= scale;
        region.height *= scale;
        region.frameWidth *= scale;
        region.frameHeight *= scale;
    }
}

}  // namespace hearth
