#pragma once
/// Whole-file reading and writing. A write goes to a temporary file beside the target, reaches the disk, and then
/// takes the target's place, so a save is never lost or half-written. Every error names the file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);

/// Replaces the file's content at once; makes the folder if it is missing.
void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeText(const std::filesystem::path& path, std::string_view text);

bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);

/// The names of the entries of a folder (files and folders), sorted.
std::vector<std::string> listFolder(const std::filesystem::path& path);

/// Makes the folder and every missing parent.
void makeFolders(const std::filesystem::path& path);

}  // namespace engine
