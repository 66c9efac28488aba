/*
 * Parses XML with pugixml and turns attribute text into numbers without throwing on bad ones. A
 * parse failure becomes a FileError whose line is counted from the parser's byte offset. Integers
 * take the same path as reals and are cut down at the end, so both accept the same spellings.
 */
#include "engine/io/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int lineAt(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

/// "0x1F" and "-0x1F"; false when the text is not hexadecimal.
bool parseHex(std::string_view text, double& value) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+')) {
        text.remove_prefix(1);
    }
    // At least one digit must follow the prefix, so "0x" alone is refused; `value` is left
    // untouched on every refusal.
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        return false;
    }
    text.remove_prefix(2);
    std::uint64_t digits = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits, 16);
    // Digits that do not fit 64 bits, or a stray character after them, make the text not
    // hexadecimal.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = negative ? -static_cast<double>(digits) : static_cast<double>(digits);
    return true;
}

}  // namespace

pugi::xml_document parseXml(std::string_view text, const std::string& name) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw FileError(name, "line " + std::to_string(lineAt(text, result.offset)) + ": " + result.description());
    }
    return document;
}

pugi::xml_document readXmlFile(const std::filesystem::path& path) {
    return parseXml(readText(path), path.string());
}

double lenientReal(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    double value = 0;
    // Hexadecimal goes first: the decimal reading below would take the "0" of "0x1F", stop at the
    // "x" and end as NaN.
    if (parseHex(text, value)) {
        return value;
    }
    // `from_chars` accepts a leading minus but no plus.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? -INFINITY : INFINITY;
    }
    // The whole text must be used up, so "12px" is NaN and not 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        return NaN;
    }
    return value;
}

// Passing through a double keeps integers exact only up to 2^53 in size.
std::int64_t lenientInt(std::string_view text) {
    return toInt(lenientReal(text));
}

double attributeReal(const pugi::xml_node& node, const char* attribute) {
    // pugixml hands out an empty string for an attribute that is not there, which then reads as 0.
    return lenientReal(node.attribute(attribute).value());
}

std::int64_t attributeInt(const pugi::xml_node& node, const char* attribute) {
    return lenientInt(node.attribute(attribute).value());
}

}  // namespace engine
