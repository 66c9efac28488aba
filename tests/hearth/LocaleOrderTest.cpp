/*
 * Checks how system language tags are turned into an order of the game's own locales, and how a
 * single tag is completed and then shortened step by step. Both tests are tables: one runs through
 * sortLanguagesByPreference, the other through LocaleId.
 */
#include <gtest/gtest.h>

#include "hearth/locale/LocaleId.h"
#include "hearth/locale/LocaleUtil.h"

namespace hearth {
namespace {

using Chain = std::vector<std::string>;

TEST(LocaleOrder, SystemPreferencesReachOurLanguages) {
    const Chain ours{"en_US", "de_DE", "es_ES", "it_IT", "fr_FR"};
    struct Case {
        Chain preferences;
        Chain chain;
    };
    // A region the game lacks falls back on its language, so de-AT gives de_DE; a language it
    // lacks is dropped. The default en_US closes the list unless a preference has already placed
    // it, as en-GB does.
    const Case cases[] = {
        {{"fr-FR", "en-US"}, {"fr_FR", "en_US"}},
        {{"en"}, {"en_US"}},
        {{"de-AT", "fr"}, {"de_DE", "fr_FR", "en_US"}},
        {{"en-GB", "de"}, {"en_US", "de_DE"}},
        {{"es-MX"}, {"es_ES", "en_US"}},
        {{"es-419"}, {"es_ES", "en_US"}},
        {{"ja-JP"}, {"en_US"}},
        {{"pt-BR", "it"}, {"it_IT", "en_US"}},
        {{"it-IT", "fr-FR", "de-DE", "es-ES"}, {"it_IT", "fr_FR", "de_DE", "es_ES", "en_US"}},
        {{}, {"en_US"}},
    };
    for (const auto& [preferences, chain] : cases) {
        EXPECT_EQ(LocaleUtil::sortLanguagesByPreference(ours, preferences, "en_US"), chain)
            << (preferences.empty() ? "none" : preferences.front());
    }
}

TEST(LocaleOrder, TagsCanonicaliseAndClimbToTheirParents) {
    struct Case {
        const char* tag;
        const char* canonical;
        Chain parents;
    };
    const Case cases[] = {
        {"en-US", "en_latn_us", {"en_us", "en"}},
        {"zh-TW", "zh_hant_tw", {"zh_hant", "zh_tw"}},
        {"es-419", "es_419_latn_es", {"es_419_es", "es_419", "es"}},
        {"sl-rozaj", "sl_latn_si_rozaj", {"sl_latn_si", "sl_si", "sl"}},
        {"x-foo", "foo", {}},
        {"i-klingon", "i-klingon", {}},
        {"sr", "sr", {}},
        {"sr-Latn", "sr_latn_cs", {"sr_latn", "sr_cs"}},
    };
    for (const auto& [tag, canonical, parents] : cases) {
        LocaleId id = LocaleId::fromString(tag);
        EXPECT_EQ(id.toString(), canonical) << tag;
        Chain climbed;
        // Each call shortens the id in place and returns false once no parent is left: en-US gives
        // en_us, then en.
        while (id.transformToParent()) {
            climbed.push_back(id.toString());
        }
        EXPECT_EQ(climbed, parents) << tag;
    }
}

}  // namespace
}  // namespace hearth
