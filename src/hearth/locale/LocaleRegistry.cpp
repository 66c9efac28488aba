/*
 * Answers three questions from fixed tables: the script of a language, the script of a language in
 * a region, and the region of a language in a script. LocaleId asks them in that order to complete
 * a tag. Each table is built on first use and not changed afterwards. Keys are matched exactly and
 * are lower case, as LocaleId's parts are, and a missing row gives an empty string, which LocaleId
 * takes as "not known".
 */
#include "hearth/locale/LocaleRegistry.h"

#include <map>
#include <utility>

namespace hearth {

namespace {

// Holds only languages for which the script follows from the language alone. "zh", "sr", "az",
// "uz", "mn", "pa" and "ha" are absent on purpose of the lookup order: a row here wins before the
// region is looked at, so a row giving "zh" the script "hans" would turn "zh_tw" into simplified
// Chinese. A row also lets LocaleId::transformToParent drop the script first and the region after
// it.
const std::map<std::string, std::string>& scriptByLang() {
    // The lambda runs once, at the first call; the language makes this initialisation of a local
    // static thread-safe.
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> rows;
        for (const char* lang :
             {"af", "ak", "an", "ast", "ay",  "bi", "br", "bs", "ca",  "ch", "co", "cs", "cy",  "da", "de",
              "ee", "en", "eo", "es",  "et",  "eu", "ff", "fi", "fil", "fj", "fo", "fr", "fur", "fy", "ga",
              "gd", "gl", "gn", "gv",  "haw", "hr", "ht", "hu", "id",  "ig", "is", "it", "jv",  "kg", "ki",
              "kl", "kw", "la", "lb",  "lg",  "li", "ln", "lt", "lu",  "lv", "mg", "mh", "mi",  "ms", "mt",
              "na", "nb", "nd", "nl",  "nn",  "no", "nr", "ny", "oc",  "om", "pl", "pt", "qu",  "rm", "rn",
              "ro", "rw", "sc", "se",  "sg",  "sk", "sl", "sm", "sn",  "so", "sq", "ss", "st",  "su", "sv",
              "sw", "tl", "tn", "to",  "tr",  "ts", "ty", "ve", "vi",  "wa", "wo", "xh", "yo",  "zu"}) {
            rows[lang] = "latn";
        }
        for (const char* lang : {"ab", "be", "bg", "kk", "ky", "mk", "os", "ru", "tg", "tt", "uk"}) {
            rows[lang] = "cyrl";
        }
        // Script codes need exactly four characters, the length by which LocaleId::fromString
        // recognises a script. A code of another length would never equal a script written in a
        // tag.
        const std::pair<const char*, const char*> others[] = {
            {"am", "ethi"}, {"ti", "ethi"}, {"ar", "arab"}, {"fa", "arab"}, {"ps", "arab"}, {"ur", "arab"},
            {"ug", "arab"}, {"bn", "beng"}, {"as", "beng"}, {"dv", "thaa"}, {"bo", "tibt"}, {"dz", "tibt"},
            {"el", "grek"}, {"gu", "gujr"}, {"he", "hebr"}, {"iw", "hebr"}, {"yi", "hebr"}, {"hi", "deva"},
            {"mr", "deva"}, {"ne", "deva"}, {"sa", "deva"}, {"hy", "armn"}, {"ja", "jpan"}, {"ka", "geor"},
            {"km", "khmr"}, {"kn", "knda"}, {"ko", "kore"}, {"lo", "laoo"}, {"ml", "mlym"}, {"my", "mymr"},
            {"or", "orya"}, {"si", "sinh"}, {"ta", "taml"}, {"te", "telu"}, {"th", "thai"}, {"nqo", "nkoo"},
        };
        for (const auto& [lang, script] : others) {
            rows[lang] = script;
        }
        return rows;
    }();
    return table;
}

// Keyed by language, then region, and asked only when scriptByLang has no row. "zh_hk" becomes
// "zh_hant_hk" through it. A pair without a row, such as "zh" and "us", leaves the script empty,
// and LocaleId then keeps the region when it looks for parents.
const std::map<std::pair<std::string, std::string>, std::string>& scriptByLangAndRegion() {
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"zh", "cn"}, "hans"}, {{"zh", "sg"}, "hans"}, {{"zh", "tw"}, "hant"}, {{"zh", "hk"}, "hant"},
        {{"zh", "mo"}, "hant"}, {{"mn", "cn"}, "mong"}, {{"mn", "sg"}, "cyrl"}, {{"pa", "pk"}, "arab"},
        {{"pa", "in"}, "guru"}, {{"ha", "gh"}, "latn"}, {{"ha", "ne"}, "latn"},
    };
    return table;
}

// Keyed by language, then script, and used only where a tag names no region: "pt" becomes
// "pt_latn_br", while "pt_pt" keeps its "pt". LocaleId::transformToParent also uses it to swap a
// script for a region. For Chinese this agrees with scriptByLangAndRegion in both directions:
// "hant" gives "tw", and "tw" gives "hant". A language with a script but no row here, such as
// "ak", simply stays without a region.
const std::map<std::pair<std::string, std::string>, std::string>& regionByLangAndScript() {
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"af", "latn"}, "za"},  {{"ar", "arab"}, "eg"}, {{"az", "latn"}, "az"}, {{"az", "cyrl"}, "az"},
        {{"be", "cyrl"}, "by"},  {{"bg", "cyrl"}, "bg"}, {{"bn", "beng"}, "bd"}, {{"bs", "latn"}, "ba"},
        {{"ca", "latn"}, "es"},  {{"cs", "latn"}, "cz"}, {{"cy", "latn"}, "gb"}, {{"da", "latn"}, "dk"},
        {{"de", "latn"}, "de"},  {{"el", "grek"}, "gr"}, {{"en", "latn"}, "us"}, {{"es", "latn"}, "es"},
        {{"et", "latn"}, "ee"},  {{"eu", "latn"}, "es"}, {{"fa", "arab"}, "ir"}, {{"fi", "latn"}, "fi"},
        {{"fil", "latn"}, "ph"}, {{"fr", "latn"}, "fr"}, {{"ga", "latn"}, "ie"}, {{"gl", "latn"}, "es"},
        {{"gu", "gujr"}, "in"},  {{"he", "hebr"}, "il"}, {{"hi", "deva"}, "in"}, {{"hr", "latn"}, "hr"},
        {{"hu", "latn"}, "hu"},  {{"hy", "armn"}, "am"}, {{"id", "latn"}, "id"}, {{"is", "latn"}, "is"},
        {{"it", "latn"}, "it"},  {{"ja", "jpan"}, "jp"}, {{"ka", "geor"}, "ge"}, {{"kk", "cyrl"}, "kz"},
        {{"km", "khmr"}, "kh"},  {{"kn", "knda"}, "in"}, {{"ko", "kore"}, "kr"}, {{"lt", "latn"}, "lt"},
        {{"lv", "latn"}, "lv"},  {{"mk", "cyrl"}, "mk"}, {{"ml", "mlym"}, "in"}, {{"mn", "cyrl"}, "mn"},
        {{"mr", "deva"}, "in"},  {{"ms", "latn"}, "my"}, {{"mt", "latn"}, "mt"}, {{"my", "mymr"}, "mm"},
        {{"nb", "latn"}, "no"},  {{"ne", "deva"}, "np"}, {{"nl", "latn"}, "nl"}, {{"nn", "latn"}, "no"},
        {{"pa", "guru"}, "in"},  {{"pa", "arab"}, "pk"}, {{"pl", "latn"}, "pl"}, {{"pt", "latn"}, "br"},
        {{"ro", "latn"}, "ro"},  {{"ru", "cyrl"}, "ru"}, {{"sk", "latn"}, "sk"}, {{"sl", "latn"}, "si"},
        {{"sq", "latn"}, "al"},  {{"sr", "latn"}, "cs"}, {{"sr", "cyrl"}, "cs"}, {{"sv", "latn"}, "se"},
        {{"sw", "latn"}, "tz"},  {{"ta", "taml"}, "in"}, {{"te", "telu"}, "in"}, {{"th", "thai"}, "th"},
        {{"tr", "latn"}, "tr"},  {{"uk", "cyrl"}, "ua"}, {{"ur", "arab"}, "pk"}, {{"uz", "latn"}, "uz"},
        {{"uz", "cyrl"}, "uz"},  {{"vi", "latn"}, "vn"}, {{"zh", "hans"}, "cn"}, {{"zh", "hant"}, "tw"},
        {{"zu", "latn"}, "za"},
    };
    return table;
}

// Serves both the plain and the paired keys. It uses find because the tables are const and a miss
// must not add a row.
template <class Table, class Key>
std::string lookup(const Table& table, const Key& key) {
    auto row = table.find(key);
    return row == table.end() ? std::string() : row->second;
}

}  // namespace

std::string LocaleRegistry::getScriptByLang(const std::string& lang) {
    return lookup(scriptByLang(), lang);
}

std::string LocaleRegistry::getScriptByLangAndRegion(const std::string& lang, const std::string& region) {
    return lookup(scriptByLangAndRegion(), std::pair(lang, region));
}

// The script takes part in the match, so "en" with "cyrl" gives an empty region although "en" with
// "latn" gives "us".
std::string LocaleRegistry::getDefaultRegionForLangAndScript(const std::string& lang, const std::string& script) {
    return lookup(regionByLangAndScript(), std::pair(lang, script));
}

}  // namespace hearth
