#pragma once
/// The desktop window sizes that the settings keep, as they are saved.

#include <string_view>

namespace hearth {

struct WindowSize {
    static constexpr const char* FULLSCREEN = "fullscreen";
    static constexpr const char* SMALL = "small";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* LARGE = "large";

    /// Whether the setting asks for a window; any value but the three window sizes means the full screen.
    static bool isWindowed(std::string_view size) { return size == SMALL || size == MEDIUM || size == LARGE; }
};

}  // namespace hearth
