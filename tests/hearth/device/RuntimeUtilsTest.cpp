/*
 * Checks three separate services of RuntimeUtils: finding the project folder from the application
 * folder, listing Android build properties, and passing close and full-screen requests to the
 * host. They share static state, and init replaces the system facts between cases.
 */
#include "hearth/device/RuntimeUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/host/SystemInfo.h"

namespace hearth {
namespace {

TEST(RuntimeUtils, TheProjectFolderHoldsTheApplicationFolder) {
    struct Case {
        const char* folder;
        const char* parent;
    };
    // Windows paths are split on Linux too, where the standard library does not treat a backslash
    // as a separator. A closing slash is ignored, a folder directly below the root keeps "/" as
    // its parent, and a bare name has none.
    for (const Case& c : {Case{"/home/me/game/app", "/home/me/game"}, Case{"/home/me/game/app/", "/home/me/game"},
                          Case{"C:\\Games\\Riff\\app", "C:\\Games\\Riff"}, Case{"/app", "/"}, Case{"app", ""}}) {
        EXPECT_EQ(RuntimeUtils::parentFolder(c.folder), c.parent) << c.folder;
    }
    engine::SystemInfo system;
    system.applicationFolder = "/opt/riff/app";
    RuntimeUtils::init(system, "id", "2.1");
    EXPECT_EQ(RuntimeUtils::projectFolder(), "/opt/riff");
    EXPECT_EQ(RuntimeUtils::appVersion(), "2.1");
}

TEST(RuntimeUtils, AndroidPropertiesOnlyWhereThereAreAny) {
    engine::SystemInfo desktop;
    desktop.buildProperties = {{"platform", "Linux"}, {"sdl", "2.26.5"}};
    RuntimeUtils::init(desktop, "id", "1");
    EXPECT_EQ(RuntimeUtils::androidSystemProps(), std::nullopt);
    // Asked twice on purpose: the answer "none" must also hold on a repeated read.
    EXPECT_EQ(RuntimeUtils::androidSystemProps(), std::nullopt);

    engine::SystemInfo phone;
    phone.buildProperties = {{"ro.product.model", "SHIELD"}, {"sdl", "2.26.5"}};
    RuntimeUtils::init(phone, "id", "1");
    // Entries such as sdl are filtered out, and what remains is written as key=value with a line
    // break after each.
    EXPECT_EQ(RuntimeUtils::androidSystemProps(), "ro.product.model=SHIELD\n");
}

TEST(RuntimeUtils, ClosingAndFullScreenGoToTheHost) {
    std::vector<std::string> asked;
    RuntimeUtils::closeApp();  // nothing set: nothing happens
    RuntimeUtils::setHost(
        [&] {
            asked.push_back("close");
            // The exception must not leave closeApp, and requests made after it must still reach
            // the host.
            throw std::runtime_error("already closing");
        },
        [&](bool fullscreen) { asked.push_back(fullscreen ? "full" : "window"); });
    RuntimeUtils::setFullscreen(true);
    RuntimeUtils::closeApp();
    RuntimeUtils::setFullscreen(false);
    EXPECT_EQ(asked, (std::vector<std::string>{"full", "close", "window"}));
}

}  // namespace
}  // namespace hearth
