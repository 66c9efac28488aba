#pragma once
/// XML documents of the game's data, and the lenient reading of numbers from their attributes: data written by
/// hand has blanks, hexadecimal colours such as 0xFF00FF, and reals where integers are meant.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

/// Parses a whole document; the error names `name` and the line.
pugi::xml_document parseXml(std::string_view text, const std::string& name);
pugi::xml_document readXmlFile(const std::filesystem::path& path);

/// Empty or blank text reads as 0; text that is not a number as NaN. Accepts blanks around it and "0x" hexadecimal.
double lenientReal(std::string_view text);
/// The same, keeping the integer part ("3.7" is 3, "-2.5" is -2); text that is not a number reads as 0.
std::int64_t lenientInt(std::string_view text);

/// A missing attribute reads as an empty one.
double attributeReal(const pugi::xml_node& node, const char* attribute);
std::int64_t attributeInt(const pugi::xml_node& node, const char* attribute);

}  // namespace engine
