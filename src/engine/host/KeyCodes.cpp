/*
 * Maps SDL's keys to the game's own numbers through one table, built on first use and constant
 * afterwards. A lookup tries the key code that the layout gives, then the US key code for the same
 * position. Both attempts use the same table, so a key found by position gets the same number as
 * one found by its character.
 */
#include "engine/host/KeyCodes.h"

#include <SDL.h>

#include <unordered_map>

namespace engine {

namespace {

using Table = std::unordered_map<SDL_Keycode, KeyId>;

// Each of these is the start of an unbroken run, and the loops in makeTable() add an offset to it:
// digit 7 is 48 + 7 = 55. Since bindings are stored by these numbers, changing one would make
// stored bindings point at other keys.
constexpr int DIGIT_0 = 48;
constexpr int LETTER_A = 65;
constexpr int NUMPAD_0 = 96;
constexpr int F1 = 112;
constexpr int FUNCTION_KEYS = 15;

// Keys that come in pairs share a code and differ in location: both shifts are 16, and both Enter
// keys are 13, with the second marked Numpad. Code that compares codes alone treats them as one
// key.
Table makeTable() {
    Table table = {
        {SDLK_BACKSPACE, {8}},
        {SDLK_TAB, {9}},
        {SDLK_RETURN, {13}},
        {SDLK_LSHIFT, {16, KeyLocation::Left}},
        {SDLK_RSHIFT, {16, KeyLocation::Right}},
        {SDLK_LCTRL, {17, KeyLocation::Left}},
        {SDLK_RCTRL, {17, KeyLocation::Right}},
        {SDLK_LALT, {18, KeyLocation::Left}},
        {SDLK_RALT, {18, KeyLocation::Right}},
        {SDLK_PAUSE, {19}},
        {SDLK_CAPSLOCK, {20}},
        {SDLK_ESCAPE, {27}},
        {SDLK_SPACE, {32}},
        {SDLK_PAGEUP, {33}},
        {SDLK_PAGEDOWN, {34}},
        {SDLK_END, {35}},
        {SDLK_HOME, {36}},
        {SDLK_LEFT, {37}},
        {SDLK_UP, {38}},
        {SDLK_RIGHT, {39}},
        {SDLK_DOWN, {40}},
        {SDLK_INSERT, {45}},
        {SDLK_DELETE, {46}},
        {SDLK_KP_MULTIPLY, {106, KeyLocation::Numpad}},
        {SDLK_KP_PLUS, {107, KeyLocation::Numpad}},
        {SDLK_KP_ENTER, {13, KeyLocation::Numpad}},
        {SDLK_KP_MINUS, {109, KeyLocation::Numpad}},
        {SDLK_KP_PERIOD, {110, KeyLocation::Numpad}},
        {SDLK_KP_DIVIDE, {111, KeyLocation::Numpad}},
        {SDLK_SEMICOLON, {186}},
        {SDLK_EQUALS, {187}},
        {SDLK_COMMA, {188}},
        {SDLK_MINUS, {189}},
        {SDLK_PERIOD, {190}},
        {SDLK_SLASH, {191}},
        {SDLK_BACKQUOTE, {192}},
        {SDLK_LEFTBRACKET, {219}},
        {SDLK_BACKSLASH, {220}},
        {SDLK_RIGHTBRACKET, {221}},
        {SDLK_QUOTE, {222}},
    };
    // SDL's codes for digits and letters are their ASCII values, so adding an offset is enough on
    // both sides.
    for (int digit = 0; digit < 10; ++digit) {
        table[SDLK_0 + digit] = {DIGIT_0 + digit};
    }
    // Listed one by one because SDL numbers the keypad from 1 to 9 and puts 0 after them, so
    // counting up from SDLK_KP_0 would hit the wrong keys.
    const SDL_Keycode numpad[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                    SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
    for (int digit = 0; digit < 10; ++digit) {
        table[numpad[digit]] = {NUMPAD_0 + digit, KeyLocation::Numpad};
    }
    for (int letter = 0; letter < 26; ++letter) {
        table[SDLK_a + letter] = {LETTER_A + letter};
    }
    // Also listed, as SDL's codes for F13 onwards do not follow on from F12.
    const SDL_Keycode functionKeys[FUNCTION_KEYS] = {SDLK_F1,  SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,
                                                     SDLK_F6,  SDLK_F7,  SDLK_F8,  SDLK_F9,  SDLK_F10,
                                                     SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15};
    for (int key = 0; key < FUNCTION_KEYS; ++key) {
        table[functionKeys[key]] = {F1 + key};
    }
    return table;
}

const Table& table() {
    // Built by the first call; the language makes this happen once even if several threads arrive
    // together.
    static const Table instance = makeTable();
    return instance;
}

/// The key code that the key at this position has on a US keyboard, for the keys whose character a layout changes.
SDL_Keycode usKeyAt(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return SDLK_a + (scancode - SDL_SCANCODE_A);
    }
    // Scan codes run from 1 to 9 and then 0, so 0 has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return SDLK_1 + (scancode - SDL_SCANCODE_1);
    }
    switch (scancode) {
        case SDL_SCANCODE_0:
            return SDLK_0;
        case SDL_SCANCODE_SEMICOLON:
            return SDLK_SEMICOLON;
        case SDL_SCANCODE_EQUALS:
            return SDLK_EQUALS;
        case SDL_SCANCODE_COMMA:
            return SDLK_COMMA;
        case SDL_SCANCODE_MINUS:
            return SDLK_MINUS;
        case SDL_SCANCODE_PERIOD:
            return SDLK_PERIOD;
        case SDL_SCANCODE_SLASH:
            return SDLK_SLASH;
        case SDL_SCANCODE_GRAVE:
            return SDLK_BACKQUOTE;
        case SDL_SCANCODE_LEFTBRACKET:
            return SDLK_LEFTBRACKET;
        case SDL_SCANCODE_BACKSLASH:
            return SDLK_BACKSLASH;
        case SDL_SCANCODE_RIGHTBRACKET:
            return SDLK_RIGHTBRACKET;
        case SDL_SCANCODE_APOSTROPHE:
            return SDLK_QUOTE;
        default:
            // This code is not in the table, so the second lookup in keyIdOf() fails too and the
            // key gets no number.
            return SDLK_UNKNOWN;
    }
}

}  // namespace

std::optional<KeyId> keyIdOf(int sdlKeycode, int sdlScancode) {
    // The layout's answer wins. On a French keyboard the key at the US Q position reports SDLK_a
    // and becomes 65, the number of A.
    if (auto found = table().find(sdlKeycode); found != table().end()) {
        return found->second;
    }
    // On a Russian layout the key at the A position reports a Cyrillic letter, which the table
    // lacks; its scan code leads to SDLK_a and so to 65 as well.
    if (auto found = table().find(usKeyAt(static_cast<SDL_Scancode>(sdlScancode))); found != table().end()) {
        return found->second;
    }
    return std::nullopt;
}

}  // namespace engine
