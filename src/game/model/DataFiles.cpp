/*
 * Looks a document up in the loose folder first and then through the cache reader, and parses it
 * anew on each call, so callers do not share a document.
 */
#include "game/model/DataFiles.h"

#include "engine/core/Error.h"
#include "engine/io/Paths.h"
#include "engine/io/Xml.h"
#include "hearth/data/XMLCache.h"

namespace game {

std::shared_ptr<pugi::xml_document> DataFiles::getXml(const std::string& name) {
    const std::filesystem::path file = hearth::XMLCache::looseFile(folder(), name);
    // A loose file that was read is final: if parsing it throws, the cache is not tried.
    if (std::optional<std::string> text = hearth::XMLCache::readLooseFile(folder(), name)) {
        return std::make_shared<pugi::xml_document>(engine::parseXml(*text, file.string()));
    }
    // The reader is optional, and calling an empty std::function would throw
    // std::bad_function_call.
    if (_cache) {
        if (std::optional<std::string> text = _cache(name)) {
            return std::make_shared<pugi::xml_document>(engine::parseXml(*text, name));
        }
    }
    // Named both ways: a shipped folder that lacks the document has lost or damaged its cache.
    throw engine::FileError(file.string(), std::string("no such data file, and the data cache (") +
                                               hearth::XMLCache::CACHE_FILE + ") does not hold it");
}

void DataFiles::setFolder(std::filesystem::path folder) {
    _folder = std::move(folder);
}

std::filesystem::path DataFiles::folder() {
    return _folder ? *_folder : engine::Paths::get().application / "data";
}

void DataFiles::setCacheReader(CacheReader reader) {
    _cache = std::move(reader);
}

}  // namespace game
