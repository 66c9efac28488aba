#pragma once
/// JSON text: parsing with errors that name the file, and writing.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json parseJson(std::string_view text, const std::string& name);
nlohmann::json readJsonFile(const std::filesystem::path& path);

/// Compact with `indent` < 0, else pretty with that many spaces.
std::string writeJson(const nlohmann::json& value, int indent = -1);
void writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value, int indent = 2);

}  // namespace engine
