/*
 * Gathers facts about the machine from SDL, uname and the system's files into one plain record.
 * Each source may fail by itself: the field then keeps a fallback or stays empty, and the rest is
 * still read.
 */
#include "engine/host/SystemInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double FALLBACK_DPI = 96;  // what desktops assume when the display does not say
constexpr double SMALLEST_DPI = 40;  // below this a reported density is nonsense
constexpr double LARGEST_DPI = 1200;

// A file that is missing or cannot be read gives an empty string, since getline then leaves the
// line empty.
std::string firstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string osName() {
    std::string name = SDL_GetPlatform();
    utsname system{};
    if (uname(&system) == 0) {
        name += std::string(" ") + system.release;
    }
    return name;
}

// Keeps the system's order of preference and drops entries that yield no tag. SDL ends the list
// with an entry whose language is null, and the whole list is released by a single SDL_free.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return tags;
    }
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        std::string tag = languageTag(locale->language, locale->country != nullptr ? locale->country : "");
        if (!tag.empty()) {
            tags.push_back(tag);
        }
    }
    SDL_free(locales);
    return tags;
}

// Takes ownership of a string that SDL allocated: it is copied, then freed. Null becomes an empty
// path, which the caller can test for.
std::filesystem::path takeSdlPath(char* path) {
    if (path == nullptr) {
        return {};
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}
}  // namespace

std::string languageTag(const std::string& language, const std::string& country) {
    // Cuts off the encoding or modifier: "de_DE.UTF-8" becomes "de_DE", and then "de-DE". Without
    // either mark the whole string is kept.
    std::string tag = language.substr(0, language.find_first_of(".@"));
    for (char& c : tag) {
        if (c == '_') {
            c = '-';
        }
    }
    // Checked after the cut, so that "C.UTF-8" is also recognised as no language.
    if (tag.empty() || tag == "C" || tag == "POSIX") {
        return "";
    }
    // The country is added only when the tag has no second part: "pt" with "BR" gives "pt-BR", but
    // "de-DE" stays as it is whatever the country.
    if (!country.empty() && tag.find('-') == std::string::npos) {
        tag += "-" + country.substr(0, country.find_first_of(".@"));
    }
    return tag;
}

SystemInfo readSystemInfo(const std::string& organisation, const std::string& application) {
    SystemInfo info;
    info.os = osName();
    info.manufacturer = firstLine("/sys/class/dmi/id/sys_vendor");
    float ddpi = 0;
    // The density counts only if the call succeeded and the figure is within the limits, both
    // included. A reported 0 gives 96, while 109 is kept.
    info.dpi = SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi >= SMALLEST_DPI && ddpi <= LARGEST_DPI
                   ? ddpi
                   : FALLBACK_DPI;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        info.screenWidth = mode.w;
        info.screenHeight = mode.h;
    }
    info.languages = preferredLanguages();
    SDL_version version{};
    // This asks the SDL library in use at run time, not the headers the program was built with.
    SDL_GetVersion(&version);
    info.buildProperties = {
        {"platform", SDL_GetPlatform()},
        {"sdl",
         std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch)},
        {"cpus", std::to_string(SDL_GetCPUCount())},
        {"ram", std::to_string(SDL_GetSystemRAM())},
    };
    info.applicationFolder = takeSdlPath(SDL_GetBasePath());
    // Returning here matters because SDL_GetPrefPath creates the folder it names.
    if (application.empty()) {
        return info;
    }
    info.storageFolder = takeSdlPath(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
    if (info.storageFolder.empty()) {
        log("[System] No storage folder: {}", SDL_GetError());
    }
    return info;
}

bool SystemUrlOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("[System] Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
