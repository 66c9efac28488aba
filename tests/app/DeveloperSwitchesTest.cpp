// The build's developer switches: all off in the configuration that players get, and the JPEG XR conversion that
// one of them runs at start-up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/BuildSettings.h"
#include "app/JpegXrConversion.h"
#include "engine/core/Object.h"
#include "engine/host/TestHost.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Png.h"

namespace app {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The list is written out by hand: a new switch is covered only once it is added here.
void expectAllOff(const BuildSettings& settings) {
    EXPECT_EQ(settings.store, "desktop");
    for (const bool on :
         {settings.fastBoot, settings.showStats, settings.skipToShop, settings.showVersionNumber, settings.showStory,
          settings.debugKeys, settings.showLog, settings.demoMode, settings.updateJpgXrs, settings.generateStrings}) {
        EXPECT_FALSE(on);
    }
}

TEST(DeveloperSwitchesTest, theShippedBuildAndAFreshRecordHaveEverySwitchOff) {
    // The build's settings and a default record are made in different ways, so both are checked.
    expectAllOff(BuildSettings::fromBuild());
    expectAllOff(BuildSettings{});
}

engine::Bitmap swatch() {
    engine::Bitmap bitmap(4, 4);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Every fourth byte is the alpha and stays opaque. The others climb by 7 and wrap at 256:
        // byte 37 gives 259, stored as 3.
        bitmap.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 7);
    }
    return bitmap;
}

TEST(DeveloperSwitchesTest, theConversionWritesEachPictureAsJpegXrBesideItsDescriptionAndCopiesBoth) {
    engine::TestHost host;
    auto owner = engine::make<engine::Object>();
    const fs::path project = fs::temp_directory_path() / "jpgxr-conversion-test";
    // A run that stopped half-way may have left its folder, and old output would let the checks
    // below pass wrongly.
    fs::remove_all(project);
    const fs::path exports = project / "src/assets/texturePacker/exports";
    engine::writeFile(exports / "town.png", engine::encodePng(swatch()));
    engine::writeFile(exports / "town-hd.png", engine::encodePng(swatch()));
    engine::writeText(exports / "town.xml", "<TextureAtlas/>");
    // A stale picture of an earlier run goes.
    engine::writeText(project / "src/assets/texturePacker/exports-jpgxr/old.png", "stale");

    bool done = false;
    JpegXrConversion::run(owner.get(), project, false, [&done] { done = true; });
    host.run(100ms);
    // The conversion has nothing left to do after 100 ms, yet `done` is held back until a later
    // moment, before 600 ms.
    EXPECT_EQ(JpegXrConversion::pending(), 0);
    EXPECT_FALSE(done);
    host.run(500ms);
    EXPECT_TRUE(done);

    for (const char* folder :
         {"src/assets/texturePacker/exports-jpgxr", "bin-debug/assets/texturePacker/exports-jpgxr"}) {
        EXPECT_EQ(engine::readText(project / folder / "town.xml"), "<TextureAtlas/>") << folder;
        // The converted file keeps its .png name, so its format has to be told from its bytes.
        EXPECT_EQ(engine::imageFormatOf(engine::readFile(project / folder / "town.png")), engine::ImageFormat::JpegXr);
        EXPECT_FALSE(fs::exists(project / folder / "old.png"));
        // The high-definition picture goes to a folder of its own and must not appear beside the
        // normal one.
        EXPECT_FALSE(fs::exists(project / folder / "town-hd.png"));
    }
    const fs::path hd = project / "bin-debug/assets/texturePacker/exports-jpgxr-hd/town-hd.png";
    // Decoding the picture again shows that it is readable, not just that a file is there.
    EXPECT_EQ(engine::readImageFile(hd).width, 4);
    fs::remove_all(project);
}

TEST(DeveloperSwitchesTest, withoutPicturesTheStartUpGoesOnAfterItsWait) {
    engine::TestHost host;
    auto owner = engine::make<engine::Object>();
    bool done = false;
    // The project folder does not exist, which must neither fail nor shorten the wait: `done`
    // comes between 400 and 600 ms.
    JpegXrConversion::run(owner.get(), fs::temp_directory_path() / "no-such-project", false, [&done] { done = true; });
    host.run(400ms);
    EXPECT_FALSE(done);
    host.run(200ms);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace app
