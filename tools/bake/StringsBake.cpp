#include <filesystem>

#include "bake/Command.h"
#include "engine/io/Files.h"
#include "hearth/locale/StringFiles.h"

namespace bake {

// Writes "<code>/strings.txt" for each of the five languages under the output folder.
void bakeStrings(const Arguments& arguments) {
    const std::string table = engine::readText(arguments[0]);
    hearth::checkTranslationTable(table, arguments[0]);
    for (const hearth::StringFile& file : hearth::makeStringFiles(table)) {
        engine::writeText(std::filesystem::path(arguments[1]) / file.locale / "strings.txt", file.text);
    }
}

}  // namespace bake
