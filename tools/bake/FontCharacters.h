#pragma once
/// The characters the game's bitmap font carries: whatever the five languages' texts can hold.

#include <vector>

namespace bake {

/// Printable ASCII, Latin-1, Latin Extended-A (but four old letters), and the typographer's quotes, dashes, ellipsis
/// and euro.
std::vector<char32_t> fontCharacters();

}  // namespace bake
