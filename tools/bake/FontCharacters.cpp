#include "bake/FontCharacters.h"

#include <algorithm>
#include <iterator>

namespace bake {

namespace {
/// Quotes (German opens low), dashes, the ellipsis, the bullet and the euro.
constexpr char32_t PUNCTUATION[] = {U'‘', U'’', U'‚', U'“', U'”', U'„', U'–', U'—', U'…', U'•', U'€'};
/// Old letters that none of our languages writes and the typeface leaves out: the Dutch IJ, the apostrophe n and the
/// long s.
constexpr char32_t UNWRITTEN[] = {0x132, 0x133, 0x149, 0x17F};
}  // namespace

std::vector<char32_t> fontCharacters() {
    std::vector<char32_t> characters;
    for (char32_t id = 0x20; id <= 0x7E; ++id) {
        characters.push_back(id);
    }
    for (char32_t id = 0xA0; id <= 0x17F; ++id) {
        if (std::find(std::begin(UNWRITTEN), std::end(UNWRITTEN), id) == std::end(UNWRITTEN)) {
            characters.push_back(id);
        }
    }
    characters.insert(characters.end(), std::begin(PUNCTUATION), std::end(PUNCTUATION));
    return characters;
}

}  // namespace bake
