/*
 * Turns the tab-separated translation table into one text per language, and separately checks that
 * the table survives the trip through those files. Both functions cut the table with the same
 * split and skip the same section and spacer lines. makeStringFiles does no checking of its own,
 * so problems show only where checkTranslationTable is called.
 */
#include "hearth/locale/StringFiles.h"

#include <array>
#include <set>

#include "engine/core/Error.h"
#include "hearth/locale/LocaleType.h"

namespace hearth {

namespace {

constexpr std::size_t COLUMNS = 6;  // the key, then the five languages

/// The table's columns after the key, and the order in which the files are written.
constexpr std::array<const char*, 5> LANGUAGE_COLUMNS = {LocaleType::EN, LocaleType::FR, LocaleType::DE, LocaleType::IT,
                                                         LocaleType::ES};
constexpr std::array<std::size_t, 5> WRITE_ORDER = {1, 2, 3, 4, 0};  // fr, de, it, es, en (by column)

// The parts are views into `text`, which must outlive them. There is always at least one part, so
// columns[0] exists even for an empty line, and a separator at the end adds an empty last part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isSection(std::string_view line) {
    return line.starts_with("---");
}
bool isSpacer(std::string_view line) {
    return trim(line).empty();
}

}  // namespace

std::vector<StringFile> makeStringFiles(std::string_view table) {
    std::array<std::string, LANGUAGE_COLUMNS.size()> files;
    // Needed because an empty text doesn't mean that nothing was appended: a spacer as first line
    // adds no characters, yet the next line must still be preceded by a line feed.
    std::array<bool, LANGUAGE_COLUMNS.size()> started{};
    const auto append = [&](std::size_t language, std::string_view line) {
        if (started[language]) {
            files[language] += '\n';
        }
        files[language] += line;
        started[language] = true;
    };
    for (std::string_view line : split(table, '\n')) {
        if (isSection(line) || isSpacer(line)) {
            // Starts at 1 to pass over English, which is column 0 of LANGUAGE_COLUMNS.
            for (std::size_t language = 1; language < LANGUAGE_COLUMNS.size(); ++language) {
                append(language, line);
            }
            continue;
        }
        const std::vector<std::string_view> columns = split(line, '\t');
        // A row without English text is left out of every language, even if it has translations.
        if (columns.size() < 2 || trim(columns[1]).empty()) {
            continue;
        }
        for (std::size_t language = 0; language < LANGUAGE_COLUMNS.size(); ++language) {
            const std::size_t column = language + 1;
            // Rows may end early; a missing column counts as an empty translation.
            if (column < columns.size() && !trim(columns[column]).empty()) {
                append(language, std::string(columns[0]) + " = " + std::string(trim(columns[column])));
            }
        }
    }
    std::vector<StringFile> result;
    for (std::size_t language : WRITE_ORDER) {
        result.push_back({LANGUAGE_COLUMNS[language], std::move(files[language])});
    }
    return result;
}

void checkTranslationTable(std::string_view table, const std::string& name) {
    std::set<std::string, std::less<>> keys;
    int number = 0;
    for (std::string_view line : split(table, '\n')) {
        // Counts skipped lines too, so the number in an error matches the line in the table,
        // starting from 1.
        ++number;
        if (isSection(line) || isSpacer(line)) {
            continue;
        }
        const auto fail = [&](const std::string& what) {
            throw engine::FileError(name, "line " + std::to_string(number) + ": " + what);
        };
        const std::vector<std::string_view> columns = split(line, '\t');
        // Blank extra columns, as left by trailing tabs, are accepted. The first extra one has
        // index 6 and is reported as column 7.
        for (std::size_t column = COLUMNS; column < columns.size(); ++column) {
            if (!trim(columns[column]).empty()) {
                fail("text in column " + std::to_string(column + 1) + ", but a key and five languages make 6");
            }
        }
        const std::string_view key = trim(columns[0]);
        for (std::size_t column = 0; column < columns.size() && column < COLUMNS; ++column) {
            // LocaleManager::parse ends the key at the first "=" and the value at the second. A
            // key "A=B" would be written as "A=B = text" and read back as key "A" with the value
            // "B".
            if (columns[column].find('=') != std::string_view::npos) {
                fail(std::string(column == 0 ? "the key" : "the text of column " + std::to_string(column + 1)) +
                     " holds \"=\", which ends a text in the string files");
            }
        }
        // Keys are compared trimmed, as parse stores them, so "A" and "A " count as the same key.
        if (!keys.insert(std::string(key)).second) {
            fail("the key \"" + std::string(key) + "\" was given before");
        }
    }
}

}  // namespace hearth
