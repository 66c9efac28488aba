#pragma once
/// The game's data documents by name ("game" is data/game.xml): the loose file when it exists, otherwise the copy
/// in the compressed data cache, which its reader hands in here.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace game {

class DataFiles {
public:
    /// The text of a document from the data cache, or nothing when the cache does not hold it.
    using CacheReader = std::function<std::optional<std::string>(const std::string& name)>;

    /// Throws a FileError naming the document when neither the file nor the cache has it, or it is not XML.
    static std::shared_ptr<pugi::xml_document> getXml(const std::string& name);

    /// The folder of the loose files; the application's data folder until set.
    static void setFolder(std::filesystem::path folder);
    static std::filesystem::path folder();
    static void setCacheReader(CacheReader reader);

private:
    static inline std::optional<std::filesystem::path> _folder;
    static inline CacheReader _cache;
};

}  // namespace game
