#pragma once
/// Orders the game's languages by what the player's system prefers, best first.

#include <string>
#include <vector>

namespace hearth {

class LocaleUtil {
public:
    /// Those of `appLocales` that the preferences reach, spelled as given, in preference order. The fallback is
    /// counted as the last preference, so it is always in the result when the game has it.
    static std::vector<std::string> sortLanguagesByPreference(const std::vector<std::string>& appLocales,
                                                              std::vector<std::string> systemPreferences,
                                                              const std::string& ultimateFallbackLocale);
};

}  // namespace hearth
