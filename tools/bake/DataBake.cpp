#include <filesystem>
#include <map>

#include "bake/Command.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"
#include "hearth/data/XMLCache.h"

namespace bake {

// Each document is checked as the game will read it, so a broken one stops the bake at its line.
void bakeData(const Arguments& arguments) {
    std::map<std::string, std::string> texts;
    for (auto source = arguments.begin() + 1; source != arguments.end(); ++source) {
        std::string text = engine::readText(*source);
        engine::parseXml(text, *source);
        texts[std::filesystem::path(*source).stem().string()] = std::move(text);
    }
    engine::writeFile(arguments[0], hearth::XMLCache::encode(texts));
}

}  // namespace bake
