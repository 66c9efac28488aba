/*
 * Checks the mapping from an SDL key and scancode to the number and location that the engine
 * reports. One table lists keys with a number, among them two where the keyboard layout moves or
 * replaces a letter; a second test lists keys that have none and yield an empty result. Saved data
 * holds these numbers, so a changed one would no longer match the key a player had stored.
 */
#include "engine/host/KeyCodes.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Key is what the layout says was typed, scan the physical position. Both are needed: with a Latin
// letter the key decides, so z on the Y position is 90, while a letter outside that range falls
// back on the position.
struct KeyCase {
    SDL_Keycode key;
    SDL_Scancode scan;
    int code;
    KeyLocation location;
};

TEST(KeyCodes, SdlKeysGetTheNumbersSavesStore) {
    using enum KeyLocation;
    // Keys that come in pairs share a number and differ in location: both shifts are 16, and Enter
    // is 13 on the main block and the numpad. Letters use their capital's ASCII code, numpad
    // digits are 96 plus the digit, and function keys are 111 plus theirs, so F12 is 123.
    const KeyCase cases[] = {
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8, Standard},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9, Standard},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13, Standard},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13, Numpad},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16, Left},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16, Right},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17, Left},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18, Right},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19, Standard},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20, Standard},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27, Standard},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32, Standard},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33, Standard},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34, Standard},
        {SDLK_END, SDL_SCANCODE_END, 35, Standard},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36, Standard},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37, Standard},
        {SDLK_UP, SDL_SCANCODE_UP, 38, Standard},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39, Standard},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40, Standard},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45, Standard},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46, Standard},
        {SDLK_0, SDL_SCANCODE_0, 48, Standard},
        {SDLK_9, SDL_SCANCODE_9, 57, Standard},
        {SDLK_a, SDL_SCANCODE_A, 65, Standard},
        {SDLK_z, SDL_SCANCODE_Z, 90, Standard},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96, Numpad},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105, Numpad},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106, Numpad},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107, Numpad},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109, Numpad},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110, Numpad},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111, Numpad},
        {SDLK_F1, SDL_SCANCODE_F1, 112, Standard},
        {SDLK_F12, SDL_SCANCODE_F12, 123, Standard},
        {SDLK_F15, SDL_SCANCODE_F15, 126, Standard},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186, Standard},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187, Standard},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188, Standard},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189, Standard},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190, Standard},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191, Standard},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192, Standard},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219, Standard},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220, Standard},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221, Standard},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222, Standard},
        // A layout's own letter on the Q key keeps the Q key's number; on a German layout Z sits where Y is.
        {0x0439, SDL_SCANCODE_Q, 81, Standard},
        {SDLK_z, SDL_SCANCODE_Y, 90, Standard},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        const auto id = keyIdOf(c.key, c.scan);
        // An ASSERT, because the lines below read through id; a key without a number ends the test
        // here, with its name in the trace.
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->code, c.code);
        EXPECT_EQ(id->location, c.location);
    }
}

TEST(KeyCodes, KeysWithoutANumberAreNotDelivered) {
    EXPECT_FALSE(keyIdOf(SDLK_LGUI, SDL_SCANCODE_LGUI));
    EXPECT_FALSE(keyIdOf(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY));
    // The function keys' run stops at F15 with 126; F16 is not given the next number.
    EXPECT_FALSE(keyIdOf(SDLK_F16, SDL_SCANCODE_F16));
    EXPECT_FALSE(keyIdOf(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN));
}

}  // namespace
}  // namespace engine
