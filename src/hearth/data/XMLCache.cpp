/*
 * Keeps named XML documents in memory, each as its text and its parsed tree. `init` fills the set
 * from a compressed cache file, and `getXml` can replace a document with a loose file from the
 * data folder, after which `rewrite` saves the whole set. The text is kept beside the tree so that
 * `encode` can write it back unchanged. `encode` and `decode` mirror each other: an AMF object
 * with one XML member per name, packed with zlib.
 */
#include "hearth/data/XMLCache.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/Xml.h"
#include "engine/io/Zlib.h"

namespace hearth {

namespace {
constexpr std::size_t MAX_CACHE_SIZE = 64 << 20;  // bytes, inflated: the six documents take well under one
}  // namespace

void XMLCache::init(const std::filesystem::path& applicationFolder, XMLCacheOptions options) {
    _applicationFolder = applicationFolder;
    _options = std::move(options);
    _documents.clear();
    const std::filesystem::path file = applicationFolder / CACHE_FILE;
    // No cache file is no error: the set stays empty, and documents can then come only from loose
    // files.
    if (!engine::fileExists(file)) {
        return;
    }
    for (auto& [name, text] : decode(engine::readFile(file), file.string())) {
        store(name, std::move(text), file.string() + " (" + name + ")");
    }
}

// With loose files on, the file is read and parsed again at every call. The new document replaces
// the old one, so a pointer from an earlier call for that name no longer holds; `init` ends them
// all.
const pugi::xml_document* XMLCache::getXml(const std::string& name) {
    if (_options.looseFiles) {
        const std::filesystem::path dataFolder = _applicationFolder / "data";
        if (std::optional<std::string> text = readLooseFile(dataFolder, name)) {
            store(name, std::move(*text), looseFile(dataFolder, name).string());
            rewrite();
        }
    }
    auto found = _documents.find(name);
    return found == _documents.end() ? nullptr : found->second.xml.get();
}

// For documents the caller cannot do without: a missing one throws, where `getXml` gives null.
const pugi::xml_document& XMLCache::requireXml(const std::string& name) {
    const pugi::xml_document* document = getXml(name);
    if (!document) {
        throw engine::FileError((_applicationFolder / CACHE_FILE).string(), "no data document \"" + name + "\"");
    }
    return *document;
}

std::filesystem::path XMLCache::looseFile(const std::filesystem::path& dataFolder, const std::string& name) {
    return dataFolder / (name + ".xml");
}

std::optional<std::string> XMLCache::readLooseFile(const std::filesystem::path& dataFolder, const std::string& name) {
    const std::filesystem::path file = looseFile(dataFolder, name);
    if (!engine::fileExists(file)) {
        return std::nullopt;
    }
    return engine::readText(file);
}

engine::Bytes XMLCache::encode(const std::map<std::string, std::string>& texts) {
    auto root = engine::AmfObject::anonymous();
    for (const auto& [name, text] : texts) {
        root->set(name, std::make_shared<engine::AmfXml>(engine::AmfXml{.text = text}));
    }
    return engine::zlibCompress(engine::AmfWriter::encode(root));
}

std::map<std::string, std::string> XMLCache::decode(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    engine::Bytes inflated;
    try {
        // The size limit bounds what a damaged file may unpack to, 64 MiB at most.
        inflated = engine::zlibUncompress(bytes, MAX_CACHE_SIZE);
    } catch (const engine::ZlibError& error) {
        throw engine::FileError(fileName, std::string("damaged data cache: ") + error.what());
    }
    const engine::AmfValue value = engine::AmfReader::decode(inflated, fileName);
    const engine::AmfReleaseAtExit releaseAfter(value);
    auto root = value.object();
    if (!root) {
        throw engine::FileError(fileName, "damaged data cache: it holds no object of documents");
    }
    std::map<std::string, std::string> texts;
    // Members are gathered from both groups of the object; if a name stands in both, the dynamic
    // one is read last and wins.
    for (const auto* members : {&root->sealed, &root->dynamicMembers}) {
        for (const auto& [name, value] : *members) {
            // One member that is not XML rejects the whole cache, so no partial set is returned.
            if (!value.xml()) {
                throw engine::FileError(fileName, "damaged data cache: \"" + name + "\" holds no XML");
            }
            texts[name] = value.string();
        }
    }
    return texts;
}

void XMLCache::store(const std::string& name, std::string text, const std::string& sourceName) {
    // Parsed before the record is built, because the text is then moved into it.
    auto xml = std::make_unique<pugi::xml_document>(engine::parseXml(text, sourceName));
    _documents[name] = Document{std::move(text), std::move(xml)};
}

void XMLCache::rewrite() {
    // An empty path switches the saving off.
    if (_options.rewriteFile.empty()) {
        return;
    }
    // The file is written whole, so every document goes in, not only the one just replaced.
    std::map<std::string, std::string> texts;
    for (const auto& [name, document] : _documents) {
        texts[name] = document.text;
    }
    // The loose file has already answered; a cache that cannot be written only stays behind.
    try {
        engine::writeFile(_options.rewriteFile, encode(texts));
    } catch (const std::exception& error) {
        engine::log("[XMLCache] {}", error.what());
    }
}

}  // namespace hearth
