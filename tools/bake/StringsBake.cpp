/*
 * Turns one translation table into a strings file per locale. The table is read once and checked
 * twice, and a character missing from the font throws before the first write, so such a table
 * leaves the output folder untouched.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "bake/Command.h"
#include "bake/FontCharacters.h"
#include "engine/core/Error.h"
#include "engine/display/text/Utf8.h"
#include "engine/io/Files.h"
#include "hearth/locale/StringFiles.h"

namespace bake {

namespace {

/// Every text must be drawable by the game's bitmap font.
void checkCharacters(const std::string& table, const std::string& name) {
    std::vector<char32_t> known = fontCharacters();
    // A tab or carriage return passes although the font need not hold it: getline strips only the
    // newline, so a CRLF table leaves '\r' on each line. They must join before the sort, because
    // binary_search needs sorted input.
    known.insert(known.end(), {U'\t', U'\r'});
    std::sort(known.begin(), known.end());
    std::istringstream lines(table);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        for (char32_t c : engine::decodeUtf8(line)) {
            if (!std::binary_search(known.begin(), known.end(), c)) {
                throw engine::FileError(
                    name, fmt::format("line {}: the game's font has no \"{}\" (U+{:04X})", number,
                                      engine::encodeUtf8(std::u32string(1, c)), static_cast<unsigned>(c)));
            }
        }
    }
}

}  // namespace

// Writes "<code>/strings.txt" for each of the five languages under the output folder.
void bakeStrings(const Arguments& arguments) {
    const std::string table = engine::readText(arguments[0]);
    hearth::checkTranslationTable(table, arguments[0]);
    checkCharacters(table, arguments[0]);
    for (const hearth::StringFile& file : hearth::makeStringFiles(table)) {
        engine::writeText(std::filesystem::path(arguments[1]) / file.locale / "strings.txt", file.text);
    }
}

}  // namespace bake
