#pragma once
/// The desktop window sizes that the settings keep, as they are saved.

namespace hearth {

struct WindowSize {
    static constexpr const char* FULLSCREEN = "fullscreen";
    static constexpr const char* SMALL = "small";
    static constexpr const char* MEDIUM = "medium";
    static constexpr const char* LARGE = "large";
};

}  // namespace hearth
