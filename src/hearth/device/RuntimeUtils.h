#pragma once
/// Small facts and acts of the running program: the Android build properties, the game's own id and version, the
/// folder above the application folder (for developer tools), leaving, and full screen.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
struct SystemInfo;
}

namespace hearth {

class RuntimeUtils {
public:
    RuntimeUtils() = delete;

    /// What the entry knows: the host's system facts and the game's id and version.
    static void init(const engine::SystemInfo& system, std::string appId, std::string appVersion);
    /// How the host leaves and goes to full screen; both do nothing until set.
    static void setHost(std::function<void()> close, std::function<void(bool fullscreen)> fullscreen);

    /// The text of "/system/build.prop", or else the host's Android properties ("ro.…") as "key=value" lines;
    /// none when neither exists. Kept once found.
    static std::optional<std::string> androidSystemProps();
    static const std::string& appId();
    static const std::string& appVersion();
    /// The folder that holds the application folder.
    static std::filesystem::path projectFolder();

    /// Asks the program to end; an error on the way is ignored.
    static void closeApp();
    /// Full screen with the keyboard still working, or back to the window.
    static void setFullscreen(bool fullscreen);

    /// The parent of a folder written with either kind of separator, ignoring trailing separators.
    static std::string parentFolder(const std::string& folder);
};

}  // namespace hearth
