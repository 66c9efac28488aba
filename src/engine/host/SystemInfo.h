#pragma once
/// What the game may know of the machine it runs on. The host reads it from the system once; a test or the
/// playtest driver replaces it to play on a simulated phone, tablet or TV.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct SystemInfo {
    std::string os;
    std::string manufacturer;
    /// Dots per inch of the main display.
    double dpi = 96;
    int screenWidth = 0;
    int screenHeight = 0;
    /// Language tags such as "de-DE", best first.
    std::vector<std::string> languages;
    std::map<std::string, std::string> buildProperties;
    /// Where the program and its content lie: found from the executable, never the working directory.
    std::filesystem::path applicationFolder;
    /// Where saves and the error log go.
    std::filesystem::path storageFolder;
};

/// Reads the facts from the system; SDL's video must be up. The storage folder is made if missing; without an
/// application name there is none.
SystemInfo readSystemInfo(const std::string& organisation, const std::string& application);

/// "de_DE.UTF-8" or "de-DE" to "de-DE"; an empty string for nothing usable.
std::string languageTag(const std::string& language, const std::string& country = "");

/// Opens web pages in the system's browser. Tests put a recorder in its place.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when the system could not open it.
    virtual bool open(const std::string& url) = 0;
};

class SystemUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace engine
