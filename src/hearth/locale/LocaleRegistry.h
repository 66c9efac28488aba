#pragma once
/// Which script a language is usually written in, and which region it usually means.

#include <string>

namespace hearth {

class LocaleRegistry {
public:
    /// Empty when the language has no single script (Chinese, Serbian, ...).
    static std::string getScriptByLang(const std::string& lang);
    static std::string getScriptByLangAndRegion(const std::string& lang, const std::string& region);
    static std::string getDefaultRegionForLangAndScript(const std::string& lang, const std::string& script);
};

}  // namespace hearth
