/*
 * Holds what the program knows about its own run in one shared `State`: the facts given to `init`,
 * the host's two callbacks from `setHost`, and two values worked out on first request. `init`
 * clears those two, since they depend on the system facts it replaces, but leaves the callbacks
 * alone, so the two setup calls may come in either order.
 */
#include "hearth/device/RuntimeUtils.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/host/SystemInfo.h"
#include "engine/io/Files.h"

namespace hearth {

namespace {
constexpr const char* BUILD_PROP_FILE = "/system/build.prop";
constexpr const char* ANDROID_PROPERTY = "ro.";

struct State {
    std::string appId;
    std::string appVersion;
    std::string applicationFolder;
    std::map<std::string, std::string> buildProperties;
    std::optional<std::string> androidProps;
    std::optional<std::string> projectFolder;
    std::function<void()> close;
    std::function<void(bool)> fullscreen;
};

State& state() {
    static State instance;
    return instance;
}

std::optional<std::string> readAndroidProps() {
    // The file wins whole and unfiltered; the host's properties are used only when it does not
    // exist, and of those only the "ro." ones.
    if (engine::fileExists(BUILD_PROP_FILE)) {
        return engine::readText(BUILD_PROP_FILE);
    }
    std::string text;
    for (const auto& [key, value] : state().buildProperties) {
        if (key.starts_with(ANDROID_PROPERTY)) {
            text += key + "=" + value + "\n";
        }
    }
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}
}  // namespace

void RuntimeUtils::init(const engine::SystemInfo& system, std::string appId, std::string appVersion) {
    State& runtime = state();
    runtime.appId = std::move(appId);
    runtime.appVersion = std::move(appVersion);
    runtime.applicationFolder = system.applicationFolder.string();
    runtime.buildProperties = system.buildProperties;
    runtime.androidProps.reset();
    runtime.projectFolder.reset();
}

void RuntimeUtils::setHost(std::function<void()> close, std::function<void(bool)> fullscreen) {
    state().close = std::move(close);
    state().fullscreen = std::move(fullscreen);
}

std::optional<std::string> RuntimeUtils::androidSystemProps() {
    // An absent result is not remembered, so each call looks again until something is found.
    if (!state().androidProps) {
        state().androidProps = readAndroidProps();
    }
    return state().androidProps;
}

const std::string& RuntimeUtils::appId() {
    return state().appId;
}

const std::string& RuntimeUtils::appVersion() {
    return state().appVersion;
}

// Works on the text alone, without touching the disk: "/games/hearth/" gives "/games", "/hearth"
// gives "/", and a bare "hearth" gives an empty string.
std::string RuntimeUtils::parentFolder(const std::string& folder) {
    const std::size_t end = folder.find_last_not_of("/\\");
    if (end == std::string::npos) {
        // Nothing but separators, or nothing at all: "//" gives "/", and an empty folder stays
        // empty.
        return folder.substr(0, 1);
    }
    const std::size_t separator = folder.find_last_of("/\\", end);
    if (separator == std::string::npos) {
        return "";
    }
    // The root keeps its separator.
    return separator == 0 ? folder.substr(0, 1) : folder.substr(0, separator);
}

std::filesystem::path RuntimeUtils::projectFolder() {
    if (!state().projectFolder) {
        state().projectFolder = parentFolder(state().applicationFolder);
    }
    return *state().projectFolder;
}

void RuntimeUtils::closeApp() {
    try {
        if (state().close) {
            state().close();
        }
    } catch (const std::exception& error) {
        engine::log("[RuntimeUtils] Cannot close: {}", error.what());
    }
}

void RuntimeUtils::setFullscreen(bool fullscreen) {
    if (state().fullscreen) {
        state().fullscreen(fullscreen);
    }
}

}  // namespace hearth
