#pragma once
/// The desktop's mouse cursor: the game's own arrow in place of the system's, and the window's icon; both are
/// pictures of the application folder, read before any atlas.

#include <filesystem>
#include <optional>

#include "engine/io/Bitmap.h"

#include "engine/host/Window.h"

namespace app {

class MouseCursors {
public:
    MouseCursors() = delete;

    static constexpr const char* DEFAULT = "default";
    static constexpr const char* CURSOR_FILE = "assets/ui/mouseCursorUp.png";
    static constexpr const char* ICON_FILE = "assets/ui/icon.png";

    /// Makes the game's arrow, hot spot at its top left, the window's cursor. Without the picture, or where the
    /// system draws no cursors, the system's stays; the game plays the same.
    static bool showDefault(engine::Window& window, const std::filesystem::path& applicationFolder);
    /// The window's icon, when the content has it.
    static bool showIcon(engine::Window& window, const std::filesystem::path& applicationFolder);
    /// A picture of the application folder, or none when the content lacks it (which is logged).
    static std::optional<engine::Bitmap> picture(const std::filesystem::path& path);
};

}  // namespace app
