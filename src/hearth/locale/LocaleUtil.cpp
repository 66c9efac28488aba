/*
 * Ranks the app's languages by walking the system's preferences in order and claiming matches from
 * exact to loose. Each preference tries its own spelling, its completed form, its parents, and
 * then relatives with the same language and script. A claimed language leaves the pool, so it
 * keeps its earliest place and appears once.
 */
#include "hearth/locale/LocaleUtil.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "hearth/locale/LocaleId.h"

namespace hearth {

namespace {
std::string normalise(std::string tag) {
    for (char& c : tag) {
        c = c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}
}  // namespace

std::vector<std::string> LocaleUtil::sortLanguagesByPreference(const std::vector<std::string>& appLocales,
                                                               std::vector<std::string> systemPreferences,
                                                               const std::string& ultimateFallbackLocale) {
    std::map<std::string, std::size_t> unclaimed;
    for (std::size_t i = 0; i < appLocales.size(); ++i) {
        // emplace keeps the first index when two app locales normalise to the same text.
        unclaimed.emplace(normalise(appLocales[i]), i);
    }
    for (auto& preference : systemPreferences) {
        preference = normalise(preference);
    }
    const std::string fallback = normalise(ultimateFallbackLocale);
    if (std::find(systemPreferences.begin(), systemPreferences.end(), fallback) == systemPreferences.end()) {
        systemPreferences.push_back(fallback);
    }

    std::vector<std::string> result;
    auto promote = [&](const std::string& candidate) {
        auto found = unclaimed.find(candidate);
        if (found != unclaimed.end()) {
            result.push_back(appLocales[found->second]);
            unclaimed.erase(found);
        }
    };
    for (const auto& preference : systemPreferences) {
        promote(preference);
        const LocaleId id = LocaleId::fromString(preference);
        promote(id.toString());
        // This is how a plain "de" finds "de_DE": it is completed to "de_latn_de", and its first
        // parent is "de_de".
        for (LocaleId parent = id; parent.transformToParent();) {
            promote(parent.toString());
        }
        // Related preferences come before related app locales, so the player's order decides
        // between several variants of a language.
        for (const auto& other : systemPreferences) {
            if (LocaleId::fromString(other).isSiblingOf(id)) {
                promote(other);
            }
        }
        // Catches "de_at" when the app has only "de_DE": no parent matches, but both are "de" in
        // "latn".
        for (const auto& app : appLocales) {
            if (LocaleId::fromString(app).isSiblingOf(id)) {
                promote(normalise(app));
            }
        }
    }
    return result;
}

}  // namespace hearth
