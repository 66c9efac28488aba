/*
 * Runs one small tab-separated table through the code that turns it into per-language string
 * files. The first tests check the text made for each language, then feed it to a LocaleManager,
 * so writer and reader are held to the same format. Another expects malformed rows to be refused
 * with their line number, and the last runs the whole step on disk in a temporary folder.
 */
#include "hearth/locale/StringFiles.h"

#include <gtest/gtest.h>

#include <map>

#include <filesystem>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "hearth/locale/LocaleManager.h"
#include "hearth/locale/Strings.h"

namespace hearth {
namespace {

// The columns are key, English, French, German, Italian, Spanish. The rows cover the awkward
// input: a carriage return, a section line, a blank row, padded text, missing translations, blank
// English and a last line without a newline.
const std::string TABLE =
    "\tENGLISH SOURCE\tFRENCH\tGERMAN\tITALIAN\tSPANISH\r\n"
    "--- SHARED ---\t\t\t\t\t\n"
    "BTN_PLAY\tPlay\tJouer\tSpielen\tGioca\tJugar\n"
    "\t\t\t\t\t\n"
    "TITLE_SCREEN\t Title Screen \t\t\t\n"
    "UNUSED\t \tRien\n"
    "TIP_WRAP\tOne\\ntwo\tUn\\ndeux\tEins\\nzwei\tUno\\ndue\tUno\\ndos";

std::map<std::string, std::string> filesByLocale(const std::string& table) {
    std::map<std::string, std::string> files;
    for (StringFile& file : makeStringFiles(table)) {
        files[file.locale] = std::move(file.text);
    }
    return files;
}

TEST(StringFilesTest, eachLanguageGetsItsColumnAndTheTranslationsKeepTheSections) {
    std::vector<std::string> order;
    for (const StringFile& file : makeStringFiles(TABLE)) {
        order.push_back(file.locale);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"fr_FR", "de_DE", "it_IT", "es_ES", "en_US"}));

    // The English file drops section and blank rows, while the translations keep them with their
    // tabs. UNUSED has French text but blank English, so it reaches neither file. TITLE_SCREEN has
    // no French and is left out there instead of being written empty.
    auto files = filesByLocale(TABLE);
    EXPECT_EQ(files["en_US"], " = ENGLISH SOURCE\nBTN_PLAY = Play\nTITLE_SCREEN = Title Screen\nTIP_WRAP = One\\ntwo");
    EXPECT_EQ(files["fr_FR"],
              " = FRENCH\n--- SHARED ---\t\t\t\t\t\nBTN_PLAY = Jouer\n\t\t\t\t\t\nTIP_WRAP = Un\\ndeux");
    // The 48 characters are 10 for the header line, 20 for the section line with its five tabs and
    // 18 for the button, line ends included.
    EXPECT_EQ(files["de_DE"].substr(0, 48), " = GERMAN\n--- SHARED ---\t\t\t\t\t\nBTN_PLAY = Spielen");
    EXPECT_NE(files["it_IT"].find("\nBTN_PLAY = Gioca\n"), std::string::npos);
    EXPECT_NE(files["es_ES"].find("\nBTN_PLAY = Jugar\n"), std::string::npos);
}

TEST(StringFilesTest, theGameReadsBackWhatTheTableSays) {
    LocaleManager manager("", nullptr);
    for (const StringFile& file : makeStringFiles(TABLE)) {
        manager.parse(file.locale, "strings", file.text);
    }
    manager.localeChain = {"fr_FR", "en_US"};
    EXPECT_EQ(manager.getString("strings", "BTN_PLAY"), "Jouer");
    EXPECT_EQ(manager.getString("strings", "TITLE_SCREEN"), "Title Screen");  // no French: falls through
    EXPECT_EQ(manager.getString("strings", "TIP_WRAP"), "Un\ndeux");
    EXPECT_EQ(manager.getString("strings", "UNUSED"), "");
}

TEST(StringFilesTest, aTableTheFilesCannotCarryStopsAtItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A\tOne = two\n", "line 2"},
        {"A\tOne\nA\tAgain\n", "line 3"},
        {"A\tOne\tUn\tEins\tUno\tUno\tseven\n", "line 2"},
    };
    for (const auto& [rows, line] : cases) {
        try {
            checkTranslationTable("\tENGLISH SOURCE\n" + rows, "allTranslations.tsv");
            ADD_FAILURE() << rows << " must stop the bake";
        } catch (const engine::FileError& error) {
            EXPECT_EQ(error.path(), "allTranslations.tsv");
            EXPECT_NE(std::string(error.what()).find(line), std::string::npos) << error.what();
        }
    }
    EXPECT_NO_THROW(checkTranslationTable(TABLE, "allTranslations.tsv"));
}

}  // namespace
}  // namespace hearth

namespace hearth {
namespace {

TEST(StringFilesTest, theDeveloperMakerWritesTheFiveFilesOfTheProjectFromTheApplicationsTable) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "string-maker-test";
    std::filesystem::remove_all(root);
    const std::filesystem::path application = root / "app";
    // Without a table nothing is written.
    Strings::generateLocaleFiles(application, root);
    EXPECT_FALSE(std::filesystem::exists(root / "src"));

    engine::writeText(application / "locale" / "allTranslations.tsv", TABLE);
    // Only the French file exists beforehand. It must be replaced as a whole, and the other four
    // need their folders made.
    engine::writeText(root / "src" / "locale" / "fr_FR" / "strings.txt", "OLD = gone");
    Strings::generateLocaleFiles(application, root);
    for (const auto& [locale, text] : filesByLocale(TABLE)) {
        EXPECT_EQ(engine::readText(root / "src" / "locale" / locale / "strings.txt"), text) << locale;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace hearth
