#include "engine/io/Json.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace engine {

nlohmann::json parseJson(std::string_view text, const std::string& name) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw FileError(name, error.what());
    }
}

nlohmann::json readJsonFile(const std::filesystem::path& path) {
    return parseJson(readText(path), path.string());
}

std::string writeJson(const nlohmann::json& value, int indent) {
    // Text that is not UTF-8 is written with replacement characters rather than failing a save.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value, int indent) {
    writeText(path, writeJson(value, indent));
}

}  // namespace engine
