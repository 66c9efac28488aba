/*
 * Reads the atlas table and puts together the pieces of the clips it names. Both readers go line
 * by line through words(), which drops comments, and both stop at the first mistake with the file
 * and line number. The table becomes a list of atlases, each picture line belonging to the atlas
 * line before it. A clip that names a base gets the base's pieces, recoloured and then overlaid
 * with its own, and a base may have a base in turn.
 */
#include "bake/AtlasTable.h"

#include <map>
#include <set>
#include <sstream>

#include "bake/Svg.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace bake {

namespace {

std::vector<std::string> words(const std::string& line) {
    // Without a '#', find returns npos and the whole line is kept. Since '#' starts a comment,
    // colours are written without it.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> result;
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

bool isColour(const std::string& word) {
    return word.size() == 6 && word.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

std::string lower(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::vector<AtlasEntry> readAtlasTable(const std::string& text, const std::string& name) {
    std::vector<AtlasEntry> atlases;
    std::set<std::string> regions;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before empty lines are skipped, so the number matches the one an editor shows.
        ++number;
        const auto fail = [&](const std::string& what) {
            throw engine::FileError(name, "line " + std::to_string(number) + ": " + what);
        };
        const std::vector<std::string> parts = words(line);
        if (parts.empty()) {
            continue;
        }
        if (parts[0] == "atlas") {
            // "atlas ui" and "atlas ui compressed" pass; any other third word is refused, so a
            // misspelt one can't quietly give a plain atlas.
            if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && parts[2] != "compressed")) {
                fail("an atlas line is \"atlas NAME [compressed]\"");
            }
            for (const AtlasEntry& atlas : atlases) {
                if (atlas.name == parts[1]) {
                    fail("the atlas " + parts[1] + " was begun before");
                }
            }
            atlases.push_back({parts[1], parts.size() == 3, {}});
            // Region names must differ within one atlas only; another atlas may use them again.
            regions.clear();
            continue;
        }
        // Later lines go to atlases.back(), which needs at least one atlas.
        if (atlases.empty()) {
            fail("a picture before the first \"atlas NAME\" line");
        }
        if (parts.size() != 2) {
            fail("a picture's line is \"SOURCE REGION\", or \"CLIP_FOLDER PREFIX/\" for a clip");
        }
        AtlasSource source{parts[0], parts[1], number};
        // The region's closing slash alone makes a line a clip: "cast/goblin0 goblin0/" is one,
        // while the same line without the slash is refused here.
        if (!source.clip() && !source.source.ends_with(".svg")) {
            fail("a picture is an .svg file; a clip's folder takes a prefix ending in \"/\"");
        }
        // insert() returns false in its second part if the name was there already.
        if (!regions.insert(source.region).second) {
            fail("the region " + source.region + " is in " + atlases.back().name + " twice");
        }
        atlases.back().sources.push_back(std::move(source));
    }
    return atlases;
}

std::string clipPieces(const std::filesystem::path& folder) {
    const std::filesystem::path poses = folder / "poses.txt";
    const std::filesystem::path pieces = folder / "pieces.svg";
    std::string base;
    std::map<std::string, std::string> colours;
    std::istringstream lines(engine::readText(poses));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::vector<std::string> parts = words(line);
        if (parts.empty()) {
            continue;
        }
        if (parts[0] == "pose" || parts[0] == "anim") {
            break;  // the clip's settings are over
        }
        const auto fail = [&](const std::string& what) {
            throw engine::FileError(poses.string(), "line " + std::to_string(number) + ": " + what);
        };
        // Settings with other first words pass without a check, as they do not affect the pieces.
        if (parts[0] == "base") {
            if (parts.size() != 2) {
                fail("\"base FOLDER\" names one clip");
            }
            base = parts[1];
        } else if (parts[0] == "recolor") {
            if (parts.size() != 3 || !isColour(parts[1]) || !isColour(parts[2])) {
                fail("\"recolor RRGGBB RRGGBB\" takes two colours of six hex digits");
            }
            // Lower case makes AA10FF and aa10ff one key; a later line for the same colour
            // replaces the earlier one.
            colours[lower(parts[1])] = lower(parts[2]);
        }
    }
    // The colour changes are meant for a base's pieces, so without a base the file is returned as
    // it was drawn.
    if (base.empty()) {
        return engine::readText(pieces);
    }
    // The base is a neighbour of this folder: "base goblin0" in cast/goblin1 means cast/goblin0.
    // The call below reads it in the same way, so its own base and colours are worked in first.
    const std::filesystem::path baseFolder = folder.parent_path() / base;
    // The colours change on the base's pieces; the variant's own are drawn in their final colours.
    std::string merged = recolor(clipPieces(baseFolder), colours);
    // A variant that changes nothing but colours needs no pieces.svg of its own.
    if (engine::fileExists(pieces)) {
        merged = mergeVariant(merged, (baseFolder / "pieces.svg").string(), engine::readText(pieces), pieces.string());
    }
    return merged;
}

}  // namespace bake
