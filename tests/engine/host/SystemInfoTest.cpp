/*
 * Checks how locale names become language tags, and that the reported folders follow the
 * executable and the XDG data folder.
 */
#include "engine/host/SystemInfo.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(SystemInfo, LanguageTagsLoseTheirEncodingAndTakeTheCountry) {
    EXPECT_EQ(languageTag("de_DE.UTF-8"), "de-DE");
    EXPECT_EQ(languageTag("fr_FR@euro"), "fr-FR");
    EXPECT_EQ(languageTag("en", "US"), "en-US");
    EXPECT_EQ(languageTag("it"), "it");
    EXPECT_EQ(languageTag("es-ES", "MX"), "es-ES");
    // "C" is a locale without a language, so the tag is empty.
    EXPECT_EQ(languageTag("C.UTF-8"), "");
}

TEST(SystemInfo, FoldersComeFromTheProgramAndThePreferencesNotTheWorkingDirectory) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("system-info-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // With the root as working directory, a folder derived from it would differ from both expected
    // ones.
    std::filesystem::current_path("/");

    const SystemInfo info = readSystemInfo("Maker", "Game");
    EXPECT_EQ(std::filesystem::canonical(info.applicationFolder),
              std::filesystem::canonical("/proc/self/exe").parent_path());
    // The empty last part gives the path a trailing separator, which path comparison takes into
    // account.
    EXPECT_EQ(info.storageFolder, data / "Maker" / "Game" / "");
    EXPECT_TRUE(std::filesystem::is_directory(info.storageFolder));
    EXPECT_GE(info.dpi, 40);
    EXPECT_FALSE(info.os.empty());
    EXPECT_EQ(readSystemInfo("", "").storageFolder, "");
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace engine
