#pragma once
/// One parsed language tag ("de-AT", "zh_Hant_TW", "es-419"), canonical and lower-case, that can step up to its
/// parents: "en_latn_us" becomes "en_us", then "en". It is how a player's system languages reach our five.

#include <map>
#include <string>
#include <vector>

namespace hearth {

/// The states of the tag parser, in order.
enum class LocaleParserState {
    PRIMARY_LANGUAGE = 0,
    EXTENDED_LANGUAGES = 1,
    SCRIPT = 2,
    REGION = 3,
    VARIANTS = 5,
    EXTENSIONS = 6,
    PRIVATES = 7,
};

class LocaleId {
public:
    std::string lang;
    std::vector<std::string> extended_langs;
    std::string script;
    std::string region;
    std::vector<std::string> variants;
    /// By singleton letter; kept sorted, so the last singleton is the last extension.
    std::map<std::string, std::vector<std::string>> extensions;
    std::vector<std::string> privates;

    /// Accepts "-" or "_" and any letter case.
    static LocaleId fromString(const std::string& tag);
    /// Sorts the lists, and fills in the default script and region.
    void canonicalize();
    std::string toString() const;
    bool isSiblingOf(const LocaleId& other) const { return lang == other.lang && script == other.script; }
    /// Removes one level of detail; false when nothing is left to remove.
    bool transformToParent();
};

}  // namespace hearth
