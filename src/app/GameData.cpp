/*
 * Sets up the data cache, the data folder and the cache reader before the two parses, which come
 * last for that reason.
 */
#include "app/GameData.h"

#include <optional>
#include <sstream>

#include "game/model/DataFiles.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "hearth/data/XMLCache.h"

namespace app {

void GameData::read(const std::filesystem::path& applicationFolder) {
    hearth::XMLCache::init(applicationFolder);
    game::DataFiles::setFolder(applicationFolder / "data");
    game::DataFiles::setCacheReader([](const std::string& name) -> std::optional<std::string> {
        const pugi::xml_document* document = hearth::XMLCache::getXml(name);
        // No value marks a document the cache lacks, as distinct from an empty one.
        if (document == nullptr) {
            return std::nullopt;
        }
        // The cache holds parsed documents but the reader returns text, so the document is written
        // out again.
        std::ostringstream text;
        document->save(text);
        return text.str();
    });
    game::UnitProps::parseXml();
    game::GameModel::parseXml();
}

}  // namespace app
