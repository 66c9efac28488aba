#pragma once
/// The table of which picture goes in which atlas ("art/atlases.txt"), and the pictures it names: a loose SVG
/// becomes one region, a clip's folder every piece and swap of the clip, under "<prefix>/<id>".

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct AtlasSource {
    std::string source;  // under the art folder: "loading/bar.svg", or a clip's folder "cast/goblin0"
    std::string region;  // the region's name, or a clip's prefix ending in "/"
    int line = 0;        // in the table, for errors
    bool clip() const { return !region.empty() && region.back() == '/'; }
};

struct AtlasEntry {
    std::string name;
    /// Stored as a compressed GPU texture, with a plain twin for the platforms that take none.
    bool compressed = false;
    std::vector<AtlasSource> sources;
};

/// Every atlas of the table, in its order. A mistake stops with the table's name and the line.
std::vector<AtlasEntry> readAtlasTable(const std::string& text, const std::string& name);

/// A clip's pieces file with its variant's changes made: the base's pieces, the variant's own pieces put in, and
/// its colours changed. `folder` is the clip's folder.
std::string clipPieces(const std::filesystem::path& folder);

}  // namespace bake
