#pragma once
/// The game's data documents (the tuning, the units, the store's catalogue and the waves), handed out by name. A
/// shipped game reads them all from one compressed file, "data/campaign.dat" in the application folder: zlib around
/// one AMF3 anonymous object whose members, named after the documents, hold their XML. A developer build may also
/// carry loose XML files beside it, which win, and each loose read writes the cache anew so that it follows them.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/io/Files.h"

namespace hearth {

/// The data cache's developer switches; a shipped build leaves both off.
struct XMLCacheOptions {
    /// "data/<name>.xml" in the application folder wins over the cache.
    bool looseFiles = false;
    /// Where the cache is written anew after a loose read; empty: nowhere.
    std::filesystem::path rewriteFile;
};

class XMLCache {
public:
    /// In the application folder.
    static constexpr const char* CACHE_FILE = "data/campaign.dat";

    /// Empties the map and reads the cache file when there is one. A cache that cannot be read, inflated or
    /// decoded throws a FileError naming it, so start-up stops with the file's name instead of waiting.
    static void init(const std::filesystem::path& applicationFolder, XMLCacheOptions options = {});

    /// The document of that name, or null when neither a loose file nor the cache has it. A loose file that is not
    /// well-formed throws a FileError naming it and the line.
    static const pugi::xml_document* getXml(const std::string& name);
    /// The same, for a document the game cannot run without: its absence throws a FileError naming the cache.
    static const pugi::xml_document& requireXml(const std::string& name);

    /// A document's loose file in a data folder: "game" is `<dataFolder>/game.xml`.
    static std::filesystem::path looseFile(const std::filesystem::path& dataFolder, const std::string& name);
    /// That file's text, or nothing when the folder holds none.
    static std::optional<std::string> readLooseFile(const std::filesystem::path& dataFolder, const std::string& name);

    /// The cache file's bytes for these documents, by name; the baker and the rewrite share it.
    static engine::Bytes encode(const std::map<std::string, std::string>& texts);
    /// The documents' texts, by name; errors name `fileName`.
    static std::map<std::string, std::string> decode(std::span<const std::uint8_t> bytes, const std::string& fileName);

private:
    struct Document {
        std::string text;
        std::unique_ptr<pugi::xml_document> xml;
    };
    static void store(const std::string& name, std::string text, const std::string& sourceName);
    static void rewrite();

    static inline std::filesystem::path _applicationFolder;
    static inline XMLCacheOptions _options;
    static inline std::map<std::string, Document> _documents;
};

}  // namespace hearth
