/*
 * Closes and opens the curtain on the test host's clock and checks where its halves stand, what it
 * signals and whether focus is on. Signals and callbacks are added to one `events` list, so a
 * single comparison covers both which came and in what order. Time moves forward through
 * host.run(), so the spans are chosen to stop just before or just after a step of the schedule.
 */
#include "screens/LoadingView.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "screens/CurtainFixture.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

class LoadingViewTest : public CurtainFixture {
protected:
    void SetUp() override {
        CurtainFixture::SetUp();
        curtain = engine::make<LoadingView>(art());
        // The curtain starts on the main root; a finished opening takes it off again, which the
        // tests read from parent().
        stage->mainRoot().addChild(curtain);
        curtain->setSize(800, 600);
        curtain->doorsClosed.add(curtain.get(), [this] { events.push_back("closed"); });
        curtain->doorsOpened.add(curtain.get(), [this] { events.push_back("opened"); });
    }

    std::shared_ptr<LoadingView> curtain;
    std::vector<std::string> events;
};

TEST_F(LoadingViewTest, DoorsShutLatchAndOpenOnTheirSchedule) {
    curtain->closeDoors(std::nullopt, [this] { events.push_back("callback"); });
    EXPECT_TRUE(events.empty());  // a listener connected right after the call still hears it
    EXPECT_FALSE(focusOn);
    // By 1050 ms the halves have met: on a stage 600 high the upper one stands at 0 and the lower
    // one at 300. The callback follows by 1150 ms and `doorsClosed` by 1250 ms.
    host.run(1050ms);
    EXPECT_DOUBLE_EQ(curtain->layerBottom().y(), 300);
    EXPECT_DOUBLE_EQ(curtain->layerTop().y(), 0);
    EXPECT_TRUE(events.empty());  // the skull is still turning
    host.run(100ms);
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
    host.run(100ms);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "closed"}));
    EXPECT_DOUBLE_EQ(curtain->skull().rotation(), 0);

    curtain->openDoors();
    // Still shut off from focus at 1400 ms; the end of the opening falls between here and 1600 ms.
    host.run(1400ms);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(focusOn);
    host.run(200ms);
    EXPECT_EQ(events.back(), "opened");
    EXPECT_EQ(curtain->parent(), nullptr);
    EXPECT_TRUE(focusOn);
    // Both halves have moved by 300, their distance from the middle to the edge, and so stand just
    // outside the stage.
    EXPECT_DOUBLE_EQ(curtain->layerBottom().y(), 600);
    EXPECT_DOUBLE_EQ(curtain->layerTop().y(), -300);
}

TEST_F(LoadingViewTest, ACallbackThatThrowsDoesNotStopTheCurtain) {
    // The exception must stay inside the curtain: `doorsClosed` still has to come, or whoever
    // waits for it would wait forever.
    curtain->closeDoors(std::nullopt, [] { throw std::runtime_error("the match was gone already"); });
    host.run(1300ms);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(LoadingViewTest, ClosingCancelsAnOpeningStillUnderWayWithItsEnd) {
    curtain->closeDoors();
    host.run(1300ms);
    curtain->openDoors();
    host.run(500ms);  // the skull has turned, the doors are about to swing apart
    curtain->closeDoors(std::nullopt, [this] { events.push_back("callback"); });
    // An opening takes less than 1600 ms, so after 3000 ms a surviving one would have added
    // "opened" and removed the curtain.
    host.run(3000ms);
    EXPECT_EQ(events, (std::vector<std::string>{"closed", "callback", "closed"}));
    EXPECT_EQ(curtain->parent(), &stage->mainRoot());
    EXPECT_FALSE(focusOn);
    EXPECT_DOUBLE_EQ(curtain->layerBottom().y(), 300);
    EXPECT_DOUBLE_EQ(curtain->layerTop().y(), 0);
}

TEST_F(LoadingViewTest, TheTipStripShowsOnlyWithATipAndAnEmptyTipKeepsTheLastText) {
    curtain->closeDoors("Summon healers before the night falls");
    EXPECT_TRUE(curtain->tipStrip().visible());
    EXPECT_EQ(curtain->tipStrip().tipText(), "Summon healers before the night falls");
    // An empty tip differs from no tip: "" keeps the strip and its last text, while the default
    // argument below hides the strip.
    curtain->closeDoors("");
    EXPECT_TRUE(curtain->tipStrip().visible());
    EXPECT_EQ(curtain->tipStrip().tipText(), "Summon healers before the night falls");
    curtain->closeDoors();
    EXPECT_FALSE(curtain->tipStrip().visible());
    // The empty tip made no new text box, or it would be the last entry.
    EXPECT_EQ(madeTips.back(), "Summon healers before the night falls");
}

TEST_F(LoadingViewTest, LayoutMeetsInTheMiddleAndScattersTheScratchesAnew) {
    EXPECT_EQ(curtain->badge().y(), 300);
    // The bar picture is 24 high, so the scale is 600 * 0.02 / 24 = 0.5.
    EXPECT_DOUBLE_EQ(curtain->badge().scaleX(), 600 * 0.02 / 24);
    const auto& top = curtain->topScratches();
    const auto& bottom = curtain->bottomScratches();
    std::vector<double> before;
    for (const auto& scratch : bottom) {
        before.push_back(scratch->x());
    }
    // Copied out before the second layout, since `top` refers to the live scratches that setSize()
    // moves.
    const double middleBefore = top[1]->x();
    curtain->setSize(800, 600);
    // The first and last upper scratches are pinned to the two edges; the one between them gets a
    // new place at each layout.
    EXPECT_DOUBLE_EQ(top.front()->x(), 0);
    EXPECT_DOUBLE_EQ(top.back()->x(), 800 - top.back()->width());
    EXPECT_NE(top[1]->x(), middleBefore);
    int moved = 0;
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        moved += bottom[i]->x() != before[i] ? 1 : 0;
        EXPECT_DOUBLE_EQ(bottom[i]->y() + bottom[i]->height(), 300);  // standing on the lower edge
    }
    // On the lower half no scratch is pinned, so all three have moved.
    EXPECT_EQ(moved, 3);

    EXPECT_GT(curtain->shadingTiles(), 0);
    // A width of zero must leave no shading tiles behind from the earlier layout.
    curtain->setSize(0, 600);
    EXPECT_EQ(curtain->shadingTiles(), 0);
}

}  // namespace
}  // namespace screens
