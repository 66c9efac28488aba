#pragma once
/// The comma lists of the data files ("2.5, 3, 3.6"): every entry trimmed and read leniently, an empty entry as 0.

#include <string>
#include <string_view>
#include <vector>

namespace game {

std::vector<std::string> splitList(std::string_view text);
std::vector<double> readNumberList(std::string_view text);

}  // namespace game
