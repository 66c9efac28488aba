/*
 * Holds compile-time names only, with no state and nothing to set up. Bindings compare control ids
 * as whole strings, and the table parser accepts any text as a target, so a misspelt name raises
 * no error: its binding simply never matches.
 */
#pragma once
/// The names of a pad's controls as the game knows them, whatever the pad: bindings and the controller table speak
/// only these. A pad's own raw controls are translated into them by its model in the controller table.

#include <array>
#include <string_view>

namespace hearth {

// The names are `const char*` because that converts by itself to the `std::string` which the
// binder's methods take; a `std::string_view` would need an explicit conversion.
struct GamepadControls {
    static constexpr const char* STICK_LEFT_X = "stick_left_x";
    static constexpr const char* STICK_LEFT_Y = "stick_left_y";
    static constexpr const char* STICK_LEFT_PRESS = "stick_left_press";
    static constexpr const char* STICK_RIGHT_X = "stick_right_x";
    static constexpr const char* STICK_RIGHT_Y = "stick_right_y";
    static constexpr const char* STICK_RIGHT_PRESS = "stick_right_press";
    // The table must use the string and not the constant's name: "left_button", never "LB".
    static constexpr const char* LB = "left_button";
    static constexpr const char* LT = "left_trigger";
    static constexpr const char* RB = "right_button";
    static constexpr const char* RT = "right_trigger";
    static constexpr const char* DPAD_UP = "dpad_up";
    static constexpr const char* DPAD_DOWN = "dpad_down";
    static constexpr const char* DPAD_LEFT = "dpad_left";
    static constexpr const char* DPAD_RIGHT = "dpad_right";
    // These are separate from the d-pad names: a binding to "dpad_up" does not answer to
    // "action_up".
    static constexpr const char* ACTION_UP = "action_up";
    static constexpr const char* ACTION_DOWN = "action_down";
    static constexpr const char* ACTION_LEFT = "action_left";
    static constexpr const char* ACTION_RIGHT = "action_right";
    // From here on the strings carry a "meta_" prefix that the constants lack. "meta_back" is a
    // pad control, unrelated to the key name "BACK" in `KeyNames`.
    static constexpr const char* BACK = "meta_back";
    static constexpr const char* SELECT = "meta_select";
    static constexpr const char* START = "meta_start";
    static constexpr const char* MENU = "meta_menu";
    static constexpr const char* OPTIONS = "meta_options";
    static constexpr const char* TRACKPAD = "meta_trackpad";
    static constexpr const char* SHARE = "meta_share";

    // A new constant needs an entry here and a larger size. Too many entries for the size fail to
    // compile, but too few compile and leave empty names at the end. The elements are
    // `std::string_view` so that comparing them compares text and not pointers.
    static constexpr std::array<std::string_view, 25> ALL = {STICK_LEFT_X,
                                                             STICK_LEFT_Y,
                                                             STICK_LEFT_PRESS,
                                                             STICK_RIGHT_X,
                                                             STICK_RIGHT_Y,
                                                             STICK_RIGHT_PRESS,
                                                             LB,
                                                             LT,
                                                             RB,
                                                             RT,
                                                             DPAD_UP,
                                                             DPAD_DOWN,
                                                             DPAD_LEFT,
                                                             DPAD_RIGHT,
                                                             ACTION_UP,
                                                             ACTION_DOWN,
                                                             ACTION_LEFT,
                                                             ACTION_RIGHT,
                                                             BACK,
                                                             SELECT,
                                                             START,
                                                             MENU,
                                                             OPTIONS,
                                                             TRACKPAD,
                                                             SHARE};
};

}  // namespace hearth
