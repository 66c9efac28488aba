/*
 * Reads loose picture files from the application folder and hands them to the window as its cursor
 * or its icon. Both setters share one reader, which turns a missing or unreadable file into an
 * empty result and a line in the log, so bad art shows up as false and not as an exception.
 */
#include "app/MouseCursors.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Bitmap.h"
#include "engine/io/ImageFile.h"

namespace app {

std::optional<engine::Bitmap> MouseCursors::picture(const std::filesystem::path& path) {
    // With an error code to fill, a lookup that fails counts as "not there" instead of throwing.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        engine::log("[MouseCursors] No picture at {}", path.string());
        return std::nullopt;
    }
    try {
        return engine::readImageFile(path);
    } catch (const std::exception& error) {
        engine::log("[MouseCursors] {}", error.what());
        return std::nullopt;
    }
}

bool MouseCursors::showDefault(engine::Window& window, const std::filesystem::path& applicationFolder) {
    const auto arrow = picture(applicationFolder / CURSOR_FILE);
    // The cursor is set only when the picture was read; false covers both a missing picture and a
    // window that refused it.
    return arrow && window.setCursor(*arrow, 0, 0);
}

bool MouseCursors::showIcon(engine::Window& window, const std::filesystem::path& applicationFolder) {
    const auto icon = picture(applicationFolder / ICON_FILE);
    if (!icon) {
        return false;
    }
    window.setIcon(*icon);
    return true;
}

}  // namespace app
