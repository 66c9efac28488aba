#pragma once
/// The program's one logging facility. Every message goes to the debug trace; while the developer overlay is
/// enabled and set up, it is also appended to a text overlay over everything else on screen, which shows its last
/// lines, right-aligned, from near the top of the screen. Lines are never removed.
///
/// Most code logs through `engine::log`; the overlay listens to the trace, so it sees those lines too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/text/OutlineFont.h"

namespace hearth {

class Logger {
public:
    /// The developer setting for the overlay; builds leave it off.
    static inline bool enabled = false;
    /// The overlay's lettering: a plain sans-serif font file. Without one the overlay stays empty.
    static inline std::string fontFile;

    /// Makes the overlay for `stage`, to be shown in `root`; it reaches the display with the first shown line.
    static void init(engine::Stage& stage, engine::DisplayObjectContainer& root, std::uint32_t color = 0,
                     int size = 12);
    /// Writes the message to the trace and, unless `traceOnly`, to the overlay.
    static void log(std::string_view message, bool traceOnly = false);
    /// Takes the overlay away and forgets the stage (the end of the run, and tests).
    static void reset();

    /// The overlay's text so far and its image; null before `init`.
    static const std::string& text();
    static engine::Image* overlay();
};

}  // namespace hearth
