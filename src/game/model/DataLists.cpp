/*
 * Cuts a text at its commas and can read the pieces as numbers, keeping their count and order.
 */
#include "game/model/DataLists.h"

#include "engine/io/Xml.h"

namespace game {

std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // The last piece runs to the end of the text. Spaces stay in the pieces, and an empty text
        // gives one empty entry.
        entries.emplace_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return entries;
        }
        start = comma + 1;
    }
}

std::vector<double> readNumberList(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& entry : splitList(text)) {
        numbers.push_back(engine::lenientReal(entry));
    }
    return numbers;
}

}  // namespace game
