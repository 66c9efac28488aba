/*
 * Gives the game one shared access point to its texts: it sets up the LocaleManager, picks the
 * order of languages, and offers lookup, capitals and file helpers. initialize comes first; before
 * it, getString gives an empty text, currentLocale gives English and setLocaleOverride does
 * nothing. Texts arrive as the files are read, and initCompleted tells when the last one has been
 * handled and whether all succeeded.
 */
#include "hearth/locale/Strings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "hearth/locale/LocaleType.h"
#include "hearth/locale/LocaleUtil.h"
#include "hearth/locale/StringFiles.h"

namespace hearth {

void Strings::initialize(const std::string& applicationFolder,
                         const std::optional<std::vector<std::string>>& systemLanguages,
                         LocaleManager::TextReader reader) {
    _locales = engine::make<LocaleManager>(applicationFolder, std::move(reader));
    // Without system languages this order is itself the lookup chain, so English comes first.
    const std::vector<std::string> ours{LocaleType::EN, LocaleType::DE, LocaleType::ES, LocaleType::IT, LocaleType::FR};
    _locales->localeChain =
        systemLanguages ? LocaleUtil::sortLanguagesByPreference(ours, *systemLanguages, LocaleType::EN) : ours;
    isEnglish = !_locales->localeChain.empty() && _locales->localeChain.front() == LocaleType::EN;

    std::vector<LocaleManager::Bundle> bundles;
    // The order of loading, not of lookup. All five are loaded whatever the chain holds, so
    // setLocaleOverride can switch to any of them without another read.
    for (const char* locale : {LocaleType::FR, LocaleType::DE, LocaleType::ES, LocaleType::IT, LocaleType::EN}) {
        bundles.push_back({locale, BUNDLE, true});
    }
    _locales->addRequiredBundles(bundles, [](bool success) { initCompleted.dispatch(success); });
}

std::string Strings::getString(const std::string& key, const std::vector<std::string>& parameters) {
    return _locales ? _locales->getString(BUNDLE, key, parameters) : std::string();
}

std::string Strings::currentLocale() {
    return _locales && !_locales->localeChain.empty() ? _locales->localeChain.front() : LocaleType::EN;
}

void Strings::setLocaleOverride(const std::string& locale) {
    if (!_locales) {
        return;
    }
    auto& chain = _locales->localeChain;
    // Erasing first keeps the locale in the chain only once. With "de_DE", "en_US" in the chain,
    // "fr_FR" gives "fr_FR", "de_DE", "en_US", so the old languages still fill gaps. The spelling
    // must be that of LocaleType, under which the bundles are stored.
    std::erase(chain, locale);
    chain.insert(chain.begin(), locale);
}

void Strings::generateLocaleFiles(const std::filesystem::path& applicationFolder,
                                  const std::filesystem::path& projectFolder) {
    const std::filesystem::path table = applicationFolder / "locale" / "allTranslations.tsv";
    if (!engine::fileExists(table)) {
        engine::log("[Strings] No translation table at {}: the string files stay as they are", table.string());
        return;
    }
    // The table's text is needed only while makeStringFiles runs, since each StringFile owns its
    // strings.
    for (const StringFile& file : makeStringFiles(engine::readText(table))) {
        const std::filesystem::path target = projectFolder / "src" / "locale" / file.locale / "strings.txt";
        engine::writeText(target, file.text);
        engine::log("[Strings] Wrote {}", target.string());
    }
}

void Strings::readWholeFile(const std::string& path, std::function<void(bool, std::string)> done) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        done(false, {});
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Asks the file, not `text`: an empty file sets the fail state on `text` alone and still
    // counts as read.
    done(!file.bad(), text.str());
}

std::string getString(const std::string& key, bool upperCase) {
    std::string text = Strings::getString(key);
    return upperCase ? toUpperCase(text) : text;
}

namespace {

// Maps one code point to its capital by block: Latin, Greek and Cyrillic. What has no single
// capital in these ranges, such as the German sharp s (0xDF), comes back unchanged.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    // 0xF7 is the division sign, which sits among the letters.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Must come before the pair rule below, which would turn the odd 0x131 into 0x130, the dotted
    // capital I.
    if (c == 0x131 || c == 0x17F) {  // dotless i, long s
        return U'I' + (c == 0x17F ? U'S' - U'I' : 0);
    }
    // Capitals and small letters alternate here. In these blocks the small letter is odd (0x101 to
    // 0x100), in the next ones even (0x142 to 0x141).
    const bool oddLower = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool evenLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((oddLower && c % 2 == 1) || (evenLower && c % 2 == 0)) {
        return c - 1;
    }
    if (c >= 0x3B1 && c <= 0x3C9) {
        // Both small sigmas share the capital 0x3A3; subtracting 0x20 from 0x3C2 would give an
        // unassigned code point.
        return c == 0x3C2 ? 0x3A3 : c - 0x20;  // final sigma
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

// Writes one to three bytes, which covers code points below 0x10000.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// The result is never longer than the input, because no capital here needs more bytes than its
// small letter, so the reserved size is enough.
std::string toUpperCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only one- and two-byte letters have capitals here; anything longer passes through untouched.
        if (byte < 0x80) {
            appendUtf8(out, upper(byte));
            i += 1;
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80) {
            // The bytes C3 A9 give 0xE9, whose capital 0xC9 is written as C3 89.
            const char32_t c = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            appendUtf8(out, upper(c));
            i += 2;
        } else {
            // Copies a single byte. Longer characters pass through over several rounds, and a lead
            // byte cut off at the end of the text is kept as it is.
            out += text[i];
            i += 1;
        }
    }
    return out;
}

}  // namespace hearth
