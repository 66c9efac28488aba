#pragma once
/// The Android start-up step of builds that ship their high-definition atlases in an expansion file: it checks for
/// the main file, downloads it when needed, and then lets the start-up go on, exactly once.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Timers.h"

namespace game {

/// What the step expects of the platform's expansion-file downloader.
class IExpansionFiles {
public:
    virtual ~IExpansionFiles() = default;
    virtual void requestStatus(int mainVersion, int patchVersion) = 0;
    virtual void startDownload(const std::string& publicKey) = 0;
    virtual void resumeDownload() = 0;
    /// The file of that name inside the main expansion file, where it can be read, or none when the main file does
    /// not hold it (or is not there).
    virtual std::optional<std::filesystem::path> getFileFromMain(const std::string& name) {
        (void)name;
        return std::nullopt;
    }

    engine::Signal<std::string, bool, bool> status;  // status, main present, patch present
    engine::Signal<double> progress;                 // percent
    engine::Signal<std::string> state;               // "Completed", "Failed", "Failed_Internet", "Paused", ...
};

class GooglePlayExpansion {
public:
    static constexpr engine::Ms TIMEOUT{6000};
    static constexpr int FILE_VERSION = 1;

    /// Whether this build has the step; off unless set up with a downloader.
    static bool isSupported() { return _supported; }
    static void configure(bool supported, std::function<std::shared_ptr<IExpansionFiles>()> plugin,
                          std::string publicKey, std::function<bool()> isRetina);
    static void load(std::function<void()> completeHandler);
    static IExpansionFiles* files() { return _files.get(); }

private:
    static void onStatus(const std::string& status, bool main, bool patch);
    static void onState(const std::string& state);
    static void complete();

    static inline bool _supported = false;
    static inline std::function<std::shared_ptr<IExpansionFiles>()> _plugin;
    static inline std::string _publicKey;
    static inline std::function<bool()> _isRetina;
    static inline std::shared_ptr<IExpansionFiles> _files;
    static inline std::function<void()> _completeHandler;
    static inline std::shared_ptr<engine::Object> _owner;
    static inline std::shared_ptr<engine::Object> _downloadOwner;
    static inline engine::TimerId _timeout = 0;
};

}  // namespace game
