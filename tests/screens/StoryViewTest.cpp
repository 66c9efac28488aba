// The story's player turns its slides on Next, ends once however it is ended, and ignores presses that come too
// early or while it fades out.

#include "screens/story/StoryView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "game/core/Sounds.h"
#include "screens/MenuFixture.h"
#include "screens/story/StorySlides.h"

namespace screens::test {
namespace {
using namespace std::chrono_literals;

/// A page that completes 200 ms after it starts and leaves as the real ones do.
class QuickSlide final : public BaseStorySlide {
public:
    void transitionIn() override {
        // The timeout belongs to the slide, so killAll() can cancel it before `completed` is sent.
        addTimeout([this] { completed.dispatch(); }, 200ms);
    }
    // Moves out to the left by one view width.
    void transitionOut() override { leave(-viewWidth(), 0, engine::Ease::QuadOut); }
};

// Plays a story of three quick slides with indexes 0 to 2, so there is a first, a middle and a
// last one to test. `completions` counts how often the story reports its end.
class StoryViewTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        story = engine::make<StoryView>();
        std::vector<StoryView::SlideFactory> slides(3, [] { return engine::make<QuickSlide>(); });
        // The slides are replaced before transitionIn() starts the story.
        story->setSlides(std::move(slides));
        story->completed.add(owner.get(), [this] { ++completions; });
        story->setSize(WIDTH, HEIGHT);
        story->transitionIn();
        stage->addChild(story);
    }
    void TearDown() override {
        // Null after a skipped SetUp. A story that ended by itself is already destroyed, and
        // destroy() is then called a second time.
        if (story) {
            story->destroy();
            story.reset();
        }
        MenuFixture::TearDown();
    }

    std::shared_ptr<StoryView> story;
    int completions = 0;
};

TEST_F(StoryViewTest, NextBeforeTheFirstSlideDoesNothing) {
    // No time has passed, so there is no slide to turn. The press must not be remembered either:
    // after 1100 ms the story stands on slide 0, not 1.
    story->onNextClicked();
    EXPECT_FALSE(story->currentSlide());
    run(1100);
    ASSERT_TRUE(story->currentSlide());
    EXPECT_EQ(story->currentIndex(), 0);
}

TEST_F(StoryViewTest, NextTurnsTheFirstSlideAtOnceThenWaitsForEachSlide) {
    // Stops shortly after the first slide has come on, before its 200 ms are over, so the press
    // below meets a slide that has not completed.
    run(1050);
    story->onNextClicked();
    EXPECT_EQ(story->currentIndex(), 1) << "the first slide may be turned before it completes";
    story->onNextClicked();
    EXPECT_EQ(story->currentIndex(), 1) << "Next waits for the second slide";
    // More than the 200 ms the slide needs to complete, which frees Next again.
    run(300);
    story->onNextClicked();
    EXPECT_EQ(story->currentIndex(), 2);
    EXPECT_FALSE(story->skipButton()->visible()) << "the last slide has neither Skip nor Next";
}

TEST_F(StoryViewTest, TheEndButtonComesOnTheLastSlideAndEndsTheStoryOnce) {
    run(1050);
    story->onNextClicked();
    run(300);
    story->onNextClicked();
    // Reaching the last slide is not enough; the button changes when that slide completes.
    EXPECT_NE(story->nextButton()->name(), "endButton");
    run(300);
    ASSERT_EQ(story->nextButton()->name(), "endButton");
    EXPECT_TRUE(story->nextButton()->isEnabled());
    story->onNextClicked();
    EXPECT_TRUE(story->isEnding());
    // A second press during the fade must not start another ending, which would show as two
    // completions.
    story->onNextClicked();
    run(1100);
    EXPECT_EQ(completions, 1);
}

TEST_F(StoryViewTest, PressesWhileTheStoryFadesOutChangeNothing) {
    run(1050);
    // Skip, unlike Next, goes straight to the ending from the first slide.
    story->onSkipClicked();
    ASSERT_TRUE(story->isEnding());
    story->onNextClicked();
    story->onSkipClicked();
    EXPECT_EQ(story->currentIndex(), 0);
    // 900 ms, and then 1100 ms in total, lie on either side of the one-second fade.
    run(900);
    EXPECT_EQ(completions, 0) << "the fade to black takes a second";
    run(200);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(story->isDestroyed());
    // The story has destroyed itself at its end, so this checks that a repeated destroy() does no
    // harm.
    story->destroy();
    EXPECT_EQ(story->numChildren(), 0);
}

TEST(StorySlideTest, ASlideTornDownBeforeItsTimeNeverCompletes) {
    engine::TestHost host;
    auto slide = engine::make<QuickSlide>();
    bool completed = false;
    auto owner = engine::make<engine::Object>();
    slide->completed.add(owner.get(), [&completed] { completed = true; });
    slide->transitionIn();
    EXPECT_EQ(slide->pendingTimeouts(), 1U);
    slide->killAll();
    // Called twice on purpose: the second call finds nothing pending and must cope with that.
    slide->killAll();
    // Well past the 200 ms at which the slide would have completed.
    host.run(engine::Ms{500});
    EXPECT_FALSE(completed);
}

// Skipping the story under the knock at the door still lets the door be knocked on: the scratch, the knock and
// the pause of the morning music ring on through the fade to black.
TEST(StorySlideTest, TheSecondSlidesSoundsRingOnWhenTheStoryIsSkippedUnderThem) {
    engine::TestHost host;
    engine::setLogSink([](std::string_view) {});  // the catalogue's files that the folder lacks
    engine::test::TempFolder folder;
    // Just the three sounds that the second slide uses are copied.
    for (const char* name : {"Morning.mp3", "RecordScratch.mp3", "KnockKnock.mp3"}) {
        std::filesystem::copy_file(std::filesystem::path(GAME_APP_DIR) / "assets" / "sounds" / name, folder / name);
    }
    game::Sounds::clear();
    game::Sounds::setFolder(folder.path());
    game::Sounds::preloadAll();
    // Loading goes on in the background, so the test waits here; a sound not yet loaded could not
    // be found playing below.
    engine::soundMaster().waitForLoads();
    game::Sounds::playMusic(game::Sounds::STORY_MORNING);

    auto slide = engine::make<StorySlide2>();
    slide->setSize(1280, 648);
    slide->transitionIn();
    host.run(engine::Ms{200});
    // Ends the slide 200 ms in, before its sounds are checked. They must therefore not hang on the
    // slide's own timeouts, which killAll() drops.
    slide->killAll();
    slide->destroy();
    host.run(engine::Ms{450});
    EXPECT_TRUE(game::Sounds::getSound(game::Sounds::STORY_RECORD_SCRATCH)->isPlaying());
    // The knock is checked 950 ms after the slide was torn down, or 1150 ms after it started.
    host.run(engine::Ms{500});
    EXPECT_TRUE(game::Sounds::getSound(game::Sounds::STORY_KNOCK_KNOCK)->isPlaying());
    EXPECT_TRUE(game::Sounds::getSound(game::Sounds::STORY_MORNING)->isPaused());

    // The sounds are shared by the whole process and their folder is temporary, so they are
    // dropped before the next test.
    game::Sounds::clear();
    engine::setLogSink(nullptr);
}

}  // namespace
}  // namespace screens::test
