/*
 * Splits a language tag into its parts, completes it with a default script and region, and steps
 * it up towards more general tags. fromString feeds the lower-cased parts through a state machine
 * that never moves back, then hands the result to canonicalize, which asks LocaleRegistry for what
 * the tag left out. transformToParent works on the completed id and doesn't canonicalize again, so
 * a script it removes isn't filled back in.
 */
#include "hearth/locale/LocaleId.h"

#include <algorithm>
#include <cctype>

#include "hearth/locale/LocaleRegistry.h"

namespace hearth {

namespace {

std::vector<std::string> lowerParts(const std::string& tag) {
    // Starting with one empty part means an empty tag still yields a part, and "de--at" yields
    // "de", "" and "at".
    std::vector<std::string> parts(1);
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return parts;
}

// True for the limit itself too, so optional parts may be absent, but an earlier kind of part
// can't follow a later one.
bool before(LocaleParserState state, LocaleParserState limit) {
    return static_cast<int>(state) <= static_cast<int>(limit);
}

}  // namespace

LocaleId LocaleId::fromString(const std::string& tag) {
    using State = LocaleParserState;
    LocaleId id;
    State state = State::PRIMARY_LANGUAGE;
    std::string singleton;
    for (const std::string& part : lowerParts(tag)) {
        if (state == State::PRIMARY_LANGUAGE) {
            if (part == "x") {
                continue;
            }
            // The "i" stays in the language and the state doesn't move, so "i-klingon" gives the
            // language "i-klingon", while a leading "x" is dropped.
            if (part == "i") {
                id.lang = "i-" + id.lang;
                continue;
            }
            id.lang += part;
            state = State::EXTENDED_LANGUAGES;
            continue;
        }
        if (part.empty()) {
            continue;
        }
        const std::size_t n = part.size();
        const bool letter = std::isalpha(static_cast<unsigned char>(part[0])) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(part[0])) != 0;
        if (before(state, State::EXTENDED_LANGUAGES) && n == 3) {
            id.extended_langs.push_back(part);
            if (id.extended_langs.size() == 3) {
                state = State::SCRIPT;
            }
        } else if (before(state, State::SCRIPT) && n == 4) {
            id.script = part;
            state = State::REGION;
        } else if (before(state, State::REGION) && (n == 2 || n == 3)) {
            id.region = part;
            state = State::VARIANTS;
        } else if (before(state, State::VARIANTS) && ((letter && n >= 5) || (digit && n >= 4))) {
            // In "de_de_1996" the region has already moved the state past SCRIPT, so the
            // four-character "1996" lands here and not in the script.
            id.variants.push_back(part);
            state = State::VARIANTS;
        } else if (state != State::PRIVATES && n == 1) {
            if (part == "x") {
                state = State::PRIVATES;
            } else {
                state = State::EXTENSIONS;
                singleton = part;
                // Creates the list at once. A singleton with no values after it leaves the list
                // empty, and canonicalize removes it so that toString writes no bare letter.
                id.extensions[singleton];
            }
        } else if (state == State::EXTENSIONS) {
            id.extensions[singleton].push_back(part);
        } else if (state == State::PRIVATES) {
            id.privates.push_back(part);
        }
    }
    id.canonicalize();
    return id;
}

// The lookups build on each other, so their order matters. "zh_tw" has no script by language alone
// and gets "hant" from language and region; "de" gets "latn" first and then the region "de". A
// plain "zh" finds neither and stays as it is.
void LocaleId::canonicalize() {
    std::erase_if(extensions, [](const auto& extension) { return extension.second.empty(); });
    for (auto& [singleton, values] : extensions) {
        std::sort(values.begin(), values.end());
    }
    std::sort(extended_langs.begin(), extended_langs.end());
    std::sort(variants.begin(), variants.end());
    std::sort(privates.begin(), privates.end());
    if (script.empty()) {
        script = LocaleRegistry::getScriptByLang(lang);
    }
    if (script.empty() && !region.empty()) {
        script = LocaleRegistry::getScriptByLangAndRegion(lang, region);
    }
    if (region.empty() && !script.empty()) {
        region = LocaleRegistry::getDefaultRegionForLangAndScript(lang, script);
    }
}

std::string LocaleId::toString() const {
    std::vector<std::string> parts{lang};
    parts.insert(parts.end(), extended_langs.begin(), extended_langs.end());
    if (!script.empty()) {
        parts.push_back(script);
    }
    if (!region.empty()) {
        parts.push_back(region);
    }
    parts.insert(parts.end(), variants.begin(), variants.end());
    for (const auto& [singleton, values] : extensions) {
        parts.push_back(singleton);
        parts.insert(parts.end(), values.begin(), values.end());
    }
    if (!privates.empty()) {
        parts.emplace_back("x");
        parts.insert(parts.end(), privates.begin(), privates.end());
    }
    std::string text;
    for (const auto& part : parts) {
        text += (text.empty() ? "" : "_") + part;
    }
    return text;
}

// Drops the most specific part first. "zh_hant_tw" has no default script, so it goes to "zh_hant",
// then to "zh_tw" by swapping the script for its default region, and stops there, because a bare
// "zh" would no longer tell the script.
bool LocaleId::transformToParent() {
    if (!privates.empty()) {
        privates.pop_back();
        return true;
    }
    if (!extensions.empty()) {
        auto last = std::prev(extensions.end());
        // Values go one at a time, and the last one takes its singleton with it, so no empty list
        // is left behind.
        if (last->second.size() > 1) {
            last->second.pop_back();
        } else {
            extensions.erase(last);
        }
        return true;
    }
    if (!variants.empty()) {
        variants.pop_back();
        return true;
    }
    const bool hasDefaultScript = !LocaleRegistry::getScriptByLang(lang).empty();
    if (!script.empty() && hasDefaultScript) {
        script.clear();
        return true;
    }
    if (!script.empty() && region.empty()) {
        std::string defaultRegion = LocaleRegistry::getDefaultRegionForLangAndScript(lang, script);
        if (!defaultRegion.empty()) {
            region = defaultRegion;
            script.clear();
            return true;
        }
    }
    // Without a script of its own, the region is what still tells the script: keep it.
    if (!region.empty() && !(script.empty() && !hasDefaultScript)) {
        region.clear();
        return true;
    }
    if (!extended_langs.empty()) {
        extended_langs.pop_back();
        return true;
    }
    return false;
}

}  // namespace hearth
