#pragma once
/// How a drawn colour mixes with what is already there, for colours premultiplied by alpha. `Auto` takes the
/// parent's mode; the root draws `Normal`.

namespace engine {

enum class BlendMode {
    Auto,
    Normal,
    /// Light adds up: glows, sparks.
    Additive,
    /// Darkens by the drawn colour: shadows, tints of the time of day.
    Multiply,
    Screen,
    /// Cuts the drawn shape out of what is there, by its alpha.
    Erase,
    /// Replaces what is there, alpha included.
    None,
};

}  // namespace engine
