#pragma once
/// The numbering of keys that saves and key bindings store: a code for the key and where on the keyboard it sits.
/// A key that has no number here (a media key, the system key) is never delivered to the game.

#include <optional>

namespace engine {

enum class KeyLocation { Standard = 0, Left = 1, Right = 2, Numpad = 3 };

struct KeyId {
    int code = 0;
    KeyLocation location = KeyLocation::Standard;
    bool operator==(const KeyId&) const = default;
};

/// The number of a key that SDL reports by its key code (layout-dependent) and scan code (position). A key whose
/// layout gives it a character outside the table (a Cyrillic letter, an umlaut) falls back to the number of the key
/// at that position on a US keyboard, so that every physical key keeps a number.
std::optional<KeyId> keyIdOf(int sdlKeycode, int sdlScancode);

}  // namespace engine
