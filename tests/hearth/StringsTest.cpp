/*
 * Checks how string files are parsed, how texts are looked up along a chain of locales, and how
 * that chain is built from the preferred languages. The fixture replaces disk and real time with
 * an in-memory reader and a manual clock, so loading moves on only when a test runs the timers.
 * Strings and the engine's timers are shared state, which is why the order of calls within a test
 * matters.
 */
#include "hearth/locale/Strings.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Timers.h"

namespace hearth {
namespace {

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setClock(time); }
    void TearDown() override { engine::timers().clear(); }

    /// Serves files from memory; a missing one fails, one named "broken" never reads.
    LocaleManager::TextReader files() {
        // The callback runs before the reader returns, so a load must cope with an answer that
        // comes at once. The reader looks into the fixture's own map, so it must not be used after
        // the fixture is gone.
        return [this](const std::string& path, std::function<void(bool, std::string)> done) {
            auto file = texts.find(path);
            done(file != texts.end(), file != texts.end() ? file->second : "");
        };
    }
    void runTimers() {
        // Twenty separate steps of 1 ms, not one jump of 20, give a timer that is set by another
        // timer its turn too.
        for (int i = 0; i < 20; ++i) {
            time->advance(engine::Ms{1});
            engine::timers().update(time->now());
        }
    }

    std::shared_ptr<engine::ManualClock> time = std::make_shared<engine::ManualClock>();
    std::map<std::string, std::string> texts;
};

TEST_F(StringsTest, ParsesEntriesAsTheFilesAreWritten) {
    auto manager = engine::make<LocaleManager>("", files());
    manager->parse("en_US", "strings",
                   " = ENGLISH SOURCE\r\n"
                   "--- SHARED\t---\t\t\n"
                   "\t\t\t\t\t\n"
                   "BTN_PLAY = Play\r\n"
                   "TWO_EQUALS = kept = lost\n"
                   "EMPTY =\n"
                   "LINES = one\\ntwo\\n\n"
                   "ESCAPE = \\u00A0\n"
                   "SETTINGS_TITLE = Old\n"
                   "SETTINGS_TITLE = New\n"
                   "GREETING = {0} has {1} notes, {0}!");
    manager->parse("fr_FR", "strings", "BTN_PLAY = Jouer\nEMPTY = plein\n");
    manager->localeChain = {"en_US"};
    struct Case {
        const char* key;
        const char* text;
    };
    for (auto [key, text] :
         {Case{"", "ENGLISH SOURCE"}, Case{"BTN_PLAY", "Play"}, Case{"TWO_EQUALS", "kept"}, Case{"EMPTY", ""},
          Case{"LINES", "one\ntwo"}, Case{"ESCAPE", "\\u00A0"}, Case{"SETTINGS_TITLE", "New"}, Case{"MISSING", ""}}) {
        EXPECT_EQ(manager->getString("strings", key), text) << key;
    }
    // Each {0} is replaced, and a placeholder without an argument stays in the text as it is.
    EXPECT_EQ(manager->getString("strings", "GREETING", {"Lute"}), "Lute has {1} notes, Lute!");
    EXPECT_EQ(manager->getString("strings", "GREETING", {"Lute", "9"}), "Lute has 9 notes, Lute!");
    manager->localeChain = {"fr_FR", "en_US"};
    EXPECT_EQ(manager->getString("strings", "SETTINGS_TITLE"), "New");
    EXPECT_EQ(manager->getString("strings", "EMPTY"), "plein");
}

TEST_F(StringsTest, LoadsAllFiveAndGoesOnPastAMissingOne) {
    texts["app/locale/fr_FR/strings.txt"] = " = FRENCH\nBTN_PLAY = Jouer\n";
    texts["app/locale/en_US/strings.txt"] = " = ENGLISH SOURCE\nBTN_PLAY = Play\nONLY_EN = Only\n";
    bool success = true;
    int completions = 0;
    auto owner = engine::make<engine::Object>();
    Strings::initCompleted.add(owner.get(), [&](bool ok) {
        success = ok;
        ++completions;
    });
    Strings::initialize("app", std::vector<std::string>{"fr-CA"}, files());
    runTimers();
    EXPECT_EQ(completions, 1);
    // Three of the five files are missing. That makes the result false, yet completion is still
    // reported once and the loaded texts work.
    EXPECT_FALSE(success);
    EXPECT_FALSE(Strings::isEnglish);
    // fr-CA matches fr_FR by its language alone, and en_US closes the chain as the last resort.
    EXPECT_EQ(Strings::locales()->localeChain, (std::vector<std::string>{"fr_FR", "en_US"}));
    EXPECT_EQ(getString("BTN_PLAY", true), "JOUER");
    EXPECT_EQ(getString("ONLY_EN"), "Only");

    Strings::setLocaleOverride("de_DE");
    EXPECT_EQ(Strings::locales()->localeChain, (std::vector<std::string>{"de_DE", "fr_FR", "en_US"}));
    Strings::setLocaleOverride("en_US");
    EXPECT_EQ(Strings::currentLocale(), "en_US");
    // The override changes the current locale, but isEnglish keeps its earlier value.
    EXPECT_FALSE(Strings::isEnglish);

    // No list at all gives all five locales with English first, whereas an empty list gives
    // English alone.
    Strings::initialize("app", std::nullopt, files());
    EXPECT_EQ(Strings::locales()->localeChain, (std::vector<std::string>{"en_US", "de_DE", "es_ES", "it_IT", "fr_FR"}));
    Strings::initialize("app", std::vector<std::string>{}, files());
    EXPECT_EQ(Strings::locales()->localeChain, (std::vector<std::string>{"en_US"}));
    runTimers();
}

TEST(UpperCase, AccentedLettersTakeTheirCapitals) {
    // Most of these capitals lie 0x20 below the small letter in Unicode, but ÿ and œ do not follow
    // that rule, and ß has to stay unchanged.
    EXPECT_EQ(toUpperCase("àéîõü çñ ß ÿ œ"), "ÀÉÎÕÜ ÇÑ ß Ÿ Œ");
    EXPECT_EQ(toUpperCase("jouer 3x"), "JOUER 3X");
}

}  // namespace
}  // namespace hearth
