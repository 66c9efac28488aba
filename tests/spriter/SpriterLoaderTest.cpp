/*
 * Tests SpriterLoader from files on disk to the packed atlas. A test writes an animation document
 * and some of its pictures, starts a load, runs the shared Loader until it is idle, and then looks
 * at the atlas, the errors and the animation sets. Missing files are part of the input, since a
 * load must complete without them.
 */
#include "spriter/SpriterLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "spriter/ClipPlayback.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

class SpriterLoaderTest : public ::testing::Test {
protected:
    SpriterLoaderTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "riffwarden-loader-XXXXXX").string();
        // mkdtemp makes the folder and fills in the X's, so each test gets a folder of its own.
        folder = ::mkdtemp(pattern.data());
    }
    ~SpriterLoaderTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Runs the loader until nothing is pending; the pictures are asked for only once their files arrived.
    void settle() {
        while (!loader.idle()) {
            loader.finishAll();
        }
    }

    std::filesystem::path folder;
    engine::Loader loader{2};
    // Built from the loader above, so it must stay declared after it: members are made in this
    // order and destroyed in reverse.
    SpriterLoader spriter{loader};
    int completions = 0;
};

TEST_F(SpriterLoaderTest, PacksThePicturesOfItsFilesUnderTheNamesThatClipsLookUp) {
    engine::writeText(folder / "hero.scml", test::HERO);
    engine::writeFile(folder / "body.png", engine::encodePng(engine::Bitmap(40, 60)));
    // The arm's picture is missing: it is left out and the rest goes on.
    spriter.completed.add(engine::application(), [this] { ++completions; });
    // The second document does not exist, so this load meets both kinds of failure, a document and
    // a picture.
    spriter.load({(folder / "hero.scml").string(), (folder / "absent.scml").string()});
    settle();
    // Two failures and one good document still give a single completion.
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(spriter.atlas().regions.size(), 1u);
    // A lookup need not give the whole name: "bo" finds the region "body".
    EXPECT_EQ(spriter.getRegion("bo")->name, "body");
    EXPECT_EQ(spriter.atlas().picture.width, 2048);
    // Errors stand in the order they came up: the absent document first, then the arm's picture,
    // which is asked for only after hero.scml was read.
    ASSERT_EQ(spriter.errors().size(), 2u);
    EXPECT_TRUE(spriter.errors()[0].starts_with("[SpriterLoader] Unable to load SCML file for: absent"))
        << spriter.errors()[0];
    EXPECT_NE(spriter.errors()[0].find("absent.scml"), std::string::npos) << spriter.errors()[0];
    EXPECT_NE(spriter.errors()[1].find("arm.png"), std::string::npos) << spriter.errors()[1];

    auto set = spriter.getAnimationSet("hero");
    ASSERT_TRUE(set);
    // The clip asks this function which pictures exist, so the missing arm is known to it.
    ClipPlayback clip(set, [this](const std::string& name) { return spriter.getRegion(name) != nullptr; });
    clip.play("fall");
    EXPECT_EQ(spriter.getRegion(*clip.imageOfTimeline(0)->texture)->width, 40);
}

TEST_F(SpriterLoaderTest, AnEmptyListStillCompletes) {
    spriter.completed.add(engine::application(), [this] { ++completions; });
    spriter.load({}, 0.5);
    // There is no settle() here: with nothing to fetch, completion must come during load() itself.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spriter.atlas().picture.width, 1024);
    EXPECT_TRUE(spriter.animationSets.empty());
}

}  // namespace
}  // namespace spriter
