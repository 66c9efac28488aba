#pragma once
/// The texts the game shows, looked up by key ("BTN_PLAY") in the player's language, falling back along the chain
/// of languages to English.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "hearth/locale/LocaleManager.h"

namespace hearth {

class Strings {
public:
    /// The files in the order they load.
    static constexpr const char* BUNDLE = "strings";

    /// Orders the languages by `systemLanguages` (none: the platform gave no list) and queues the five files
    /// under `applicationFolder`. Returns at once; `initCompleted` tells whether all five loaded.
    static void initialize(const std::string& applicationFolder,
                           const std::optional<std::vector<std::string>>& systemLanguages,
                           LocaleManager::TextReader reader = readWholeFile);
    static inline engine::Signal<bool> initCompleted;

    static std::string getString(const std::string& key, const std::vector<std::string>& parameters = {});
    /// The first language of the chain.
    static std::string currentLocale();
    /// Puts a language first, as the player's choice; it changes neither `isEnglish` nor anything loaded.
    static void setLocaleOverride(const std::string& locale);
    /// Whether the chain built at start begins with English; views size some texts by it.
    static inline bool isEnglish = true;
    static LocaleManager* locales() { return _locales.get(); }

    /// The developer's string-file maker: the five files of the project ("src/locale/<code>/strings.txt" under
    /// `projectFolder`) written anew from the application's translation table ("locale/allTranslations.tsv").
    /// Without a table it says so in the trace and writes nothing.
    static void generateLocaleFiles(const std::filesystem::path& applicationFolder,
                                    const std::filesystem::path& projectFolder);

    /// Reads a file at once, for builds without a background reader.
    static void readWholeFile(const std::string& path, std::function<void(bool, std::string)> done);

private:
    static inline std::shared_ptr<LocaleManager> _locales;
};

/// The text of `key` in the player's language; with `upperCase`, in capitals (accented letters too).
std::string getString(const std::string& key, bool upperCase = false);

/// Capitals of every letter that has a single capital form; others, such as "ß", stay as they are.
std::string toUpperCase(const std::string& text);

}  // namespace hearth
