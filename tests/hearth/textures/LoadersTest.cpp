/*
 * Checks how single pictures and packed atlases get from disk to usable textures, with the test
 * deciding when files are delivered and when a frame runs. The base fixture turns log lines and
 * image signals into vectors that the tests compare; the derived one carries an atlas load from
 * request to completion and returns how often it was announced. Outcomes come out while settle or
 * the host runs, so a check placed before that sees nothing yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "hearth/textures/AtlasDescription.h"
#include "hearth/textures/AtlasFixture.h"
#include "hearth/textures/TexturePackerLoader.h"
#include "hearth/textures/URLImageLoader.h"

namespace hearth {
namespace {

using namespace std::chrono_literals;
using test::Encoding;

class LoadersTest : public test::AtlasFixture {
protected:
    void SetUp() override {
        engine::setLogSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    // The sink captures this fixture, so it is taken out before the fixture and its trace go away.
    void TearDown() override {
        engine::setLogSink(nullptr);
        AtlasFixture::TearDown();
    }

    // Loaders made here all append to the same outcomes vector, so a test that uses a second one
    // clears the vector in between.
    std::shared_ptr<URLImageLoader> imageLoader() {
        auto image = engine::make<URLImageLoader>(loader);
        image->folder = folder();
        image->complete.add(image.get(), [this](URLImageLoader&) { outcomes.push_back("complete"); });
        image->ioError.add(image.get(), [this](URLImageLoader&) { outcomes.push_back("ioError"); });
        return image;
    }

    std::vector<std::string> trace;
    std::vector<std::string> outcomes;
};

TEST_F(LoadersTest, AnImageLoadHasExactlyOneOutcome) {
    // The bytes are JPEG XR under a .png name, so the load completes only if the decoder does not
    // go by the extension.
    engine::writeFile(folder() / "assets/particles/a.png", test::encode(test::picture(2), Encoding::JpegXr));
    auto image = imageLoader();
    image->data = "musicNotes";
    // Joined as it stands, a path with a leading slash would replace the folder; the load has to
    // take it as relative to the folder.
    image->loadImage("/assets/particles/a.png");
    EXPECT_EQ(image->fileName, "a.png");
    settle();
    EXPECT_EQ(outcomes, std::vector<std::string>{"complete"});
    ASSERT_NE(image->bmpImage, nullptr);
    EXPECT_EQ(image->bmpImage->width, 2 * test::TILE);
    image->destroy();
    EXPECT_EQ(image->bmpImage, nullptr);

    outcomes.clear();
    auto missing = imageLoader();
    missing->loadImage("assets/none.png");
    settle();
    EXPECT_EQ(outcomes, std::vector<std::string>{"ioError"});
    EXPECT_EQ(missing->bmpImage, nullptr);
    // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace.back().starts_with("[ImageLoader] ioErrorHandler: ")) << trace.back();
    EXPECT_NE(trace.back().find("none.png"), std::string::npos) << trace.back();
}

TEST_F(LoadersTest, ATimedOutLoadReportsNoCompletionAfterwards) {
    engine::writeFile(folder() / "slow.png", test::encode(test::picture(1), Encoding::Png));
    auto image = imageLoader();
    image->timeoutDuration = 10ms;
    image->loadImage("slow.png");
    host.run(20ms);  // the worker's picture is never delivered before the time-out
    EXPECT_EQ(outcomes, std::vector<std::string>{"ioError"});
    EXPECT_EQ(trace.back(), "[ImageLoader] Image Load Timed Out (slow.png)");
    // Now the late picture is delivered and two more seconds pass; the time-out was the one
    // outcome, so neither a completion nor a bitmap may follow.
    settle();
    host.run(2000ms);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ioError"});
    EXPECT_EQ(image->bmpImage, nullptr);

    // A loader destroyed mid-load reports nothing at all.
    outcomes.clear();
    auto dropped = imageLoader();
    dropped->loadImage("slow.png");
    dropped->destroy();
    settle();
    EXPECT_TRUE(outcomes.empty());
}

class AtlasLoaderTest : public LoadersTest {
protected:
    // Runs one load to its end and returns how many completions it announced, so callers compare
    // with 1 to rule out both silence and repeats.
    int load(const std::vector<TexturePackerLoader::Source>& sources, double scale = 1, const std::string& suffix = "",
             bool ignoreAtf = false) {
        int completions = 0;
        atlases->completed.add(atlases.get(), [&completions](TexturePackerLoader&) { ++completions; });
        atlases->load(sources, scale, suffix, ignoreAtf);
        EXPECT_EQ(completions, 0) << "never from inside load";
        settle();
        // Settle ends with a delivery, so one more frame lets a completion that this delivery set
        // off go out.
        host.step();
        // The listener refers to a local counter and must be gone before this method returns.
        atlases->completed.removeAll();
        return completions;
    }

    std::shared_ptr<TexturePackerLoader> atlases = [this] {
        auto made = engine::make<TexturePackerLoader>(loader);
        made->folder = folder();
        return made;
    }();
};

TEST_F(AtlasLoaderTest, SourcesTakeTheirSuffixAndPreferTheirCompressedPicture) {
    writeAtlas("a/b-hd.png", "a/b-hd.xml", Encoding::Png, {"plain/one"});
    writeAtlas("c/d-hd.jpg", "c/d-hd.xml", Encoding::JpegXr, {"jpeg/one"});
    writeAtlas("atf/e-hd.atf", "e/e-hd.xml", Encoding::Ktx, {"packed/one"});
    // The suffix goes before the extension: "a/b" reads a/b-hd.png and a/b-hd.xml, "c/d.jpg" reads
    // c/d-hd.jpg. The third source takes its picture from atf/e-hd.atf and its description from
    // e/e-hd.xml.
    ASSERT_EQ(load({{"a/b"}, {"c/d.jpg"}, {"e/e.png", "atf/e"}}, 1, "-hd"), 1);
    // The streamed errors()[0] is evaluated only when the check fails, which is when the list has
    // an entry.
    EXPECT_TRUE(atlases->errors().empty()) << atlases->errors()[0];
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases->atlasesByName) {
        names.push_back(name);
    }
    // An atlas is named after the last part of its path, without folder, extension or suffix.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "e"}));
    EXPECT_NE(atlases->getTexture("jpeg/one"), nullptr);
    EXPECT_NE(atlases->getTexture("packed/one"), nullptr) << "e-hd.png does not exist: the compressed file served";
    EXPECT_EQ(atlases->getTexture("none"), nullptr);
    EXPECT_TRUE(atlases->getTextures("none/").empty());
    EXPECT_EQ(atlases->getTextures("plain/").size(), 1u);

    ASSERT_EQ(load({{"e/e.png", "atf/e"}}, 1, "-hd", true), 1) << "ignoring the compressed file";
    ASSERT_EQ(atlases->errors().size(), 1u);
    EXPECT_NE(atlases->errors()[0].find("e-hd.png"), std::string::npos) << atlases->errors()[0];

    // Released and rebuilt: only what came compressed can come back.
    ASSERT_EQ(load({{"a/b"}, {"e/e", "atf/e"}}, 1, "-hd"), 1);
    atlases->disposeTextures();
    EXPECT_EQ(atlases->getTexture("plain/one"), nullptr);
    EXPECT_EQ(atlases->getTexture("packed/one"), nullptr);
    atlases->restoreTextures();
    EXPECT_EQ(atlases->getTexture("plain/one"), nullptr);
    EXPECT_NE(atlases->getTexture("packed/one"), nullptr);
}

TEST_F(AtlasLoaderTest, EveryLoadAnswersOnceAndAFailureNamesItsFile) {
    EXPECT_EQ(load({}), 1) << "an empty list completes too";
    writeAtlas("good.png", "good.xml", Encoding::Png, {"good"});
    engine::writeText(folder() / "bad.xml", "<TextureAtlas>");
    // Four errors from three sources: bad.xml is cut off and bad.png is absent, and both files of
    // "gone" are absent.
    EXPECT_EQ(load({{"good"}, {"bad"}, {"gone"}}), 1);
    ASSERT_EQ(atlases->errors().size(), 4u);
    for (const char* file : {"bad.xml", "bad.png", "gone.xml", "gone.png"}) {
        EXPECT_TRUE(std::any_of(atlases->errors().begin(), atlases->errors().end(), [file](const std::string& error) {
            return error.find(file) != std::string::npos;
        })) << file;
    }
    EXPECT_NE(atlases->getTexture("good"), nullptr);

    // A load that follows one whose files are in but whose completion has not gone out takes its place.
    int completions = 0;
    atlases->completed.add(atlases.get(), [&completions](TexturePackerLoader&) { ++completions; });
    atlases->load({{"gone"}});
    // Delivers files without running a frame, so the errors are in while the completion is still
    // waiting. The bound of 8 keeps the loop finite if no error ever comes.
    for (int step = 0; step < 8 && atlases->errors().empty(); ++step) {
        loader.finishAll();
    }
    ASSERT_FALSE(atlases->errors().empty()) << "the first load's files are in";
    atlases->load({{"good"}});
    settle();
    host.step();
    // One completion for two loads: the waiting one was dropped, and the errors of the first load
    // went with it.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(atlases->errors().empty()) << atlases->errors()[0];
    EXPECT_NE(atlases->getTexture("good"), nullptr);
}

TEST_F(AtlasLoaderTest, AScaledLoadShrinksPicturesAndTheirRegions) {
    engine::writeFile(folder() / "big.png", test::encode(test::picture(8), Encoding::Png));
    engine::writeText(folder() / "big.xml", R"(<TextureAtlas>
        <SubTexture name="odd.png" x="33" y="3" width="33" height="5"/></TextureAtlas>)");
    // At half scale the 64 x 8 picture becomes 32 x 4. The region's place 33, 3 halves to 16.5,
    // 1.5 and rounds to 17, 2, while its width stays at the unrounded 16.5.
    ASSERT_EQ(load({{"big"}}, 0.5), 1);
    const auto& gl = atlases->texturesByName.at("big");
    EXPECT_EQ(gl->width(), 4 * test::TILE);
    EXPECT_EQ(gl->height(), test::TILE / 2);
    auto odd = atlases->getTexture("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_DOUBLE_EQ(odd->regionWidth(), 16.5);
    // The rectangle is in fractions of the texture, so multiplying by the texture's size gives
    // pixels again.
    EXPECT_DOUBLE_EQ(odd->uvRect().x * gl->width(), 17) << "places round half up";
    EXPECT_DOUBLE_EQ(odd->uvRect().y * gl->height(), 2);
}

}  // namespace
}  // namespace hearth
