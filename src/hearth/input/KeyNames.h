#pragma once
/// The names by which the controller table names keys and key locations ("ENTER", "BACK", "NUM_PAD"), and the
/// numbers they stand for. Some pads send keys for some of their buttons; the table maps those keys by name.

#include <string_view>

namespace hearth {

struct KeyNames {
    /// The key code of a name, or 0 for a name not known.
    static int keyCode(std::string_view name);
    /// The key location of a name ("STANDARD", "LEFT", "RIGHT", "NUM_PAD"), or 0 for a name not known.
    static int keyLocation(std::string_view name);
};

}  // namespace hearth
