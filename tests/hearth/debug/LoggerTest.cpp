/*
 * Follows log lines to the on-screen overlay of Logger: which lines reach its text, when it joins
 * the display tree and where it sits. Lines come in through both engine::log and Logger::log, and
 * the state is static, so each test sets the switch and font before init and the fixture undoes
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "hearth/UiFixture.h"
#include "hearth/debug/Logger.h"

namespace hearth {
namespace {

class LoggerTest : public UiFixture {
protected:
    void TearDown() override {
        // The logger was set up on the fixture's stage, so it is reset before the base class
        // destroys that stage.
        Logger::reset();
        Logger::enabled = false;
        Logger::fontFile.clear();
        UiFixture::TearDown();
    }
};

TEST_F(LoggerTest, BeforeItsSetUpOrWhileOffOnlyTheTraceHearsIt) {
    Logger::enabled = true;
    Logger::log("[Test] before");
    EXPECT_EQ(Logger::overlay(), nullptr);

    Logger::enabled = false;
    // Set up while off, the overlay exists but has no parent.
    Logger::init(*stage, stage->mainRoot(), 0xFFFFFF, 12);
    engine::log("[Test] off");
    EXPECT_EQ(Logger::text(), "");
    EXPECT_EQ(Logger::overlay()->parent(), nullptr);
}

TEST_F(LoggerTest, EveryShownLineGoesOnTopAndTraceOnlyLinesStayOff) {
    Logger::enabled = true;
    Logger::fontFile = RIFFWARDEN_TEST_LOG_FONT;
    Logger::init(*stage, stage->mainRoot(), 0xFFFFFF, 12);
    engine::log("[Test] one");
    Logger::log("[Test] trace only", true);
    Logger::log("");
    // The trace-only line is absent, and the empty one still adds its own line break.
    EXPECT_EQ(Logger::text(), "[Test] one\n\n");
    auto& root = stage->mainRoot();
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1).get(), Logger::overlay());

    // A screen added later covers it until the next line.
    root.addChild(std::make_shared<engine::Quad>(10, 10));
    EXPECT_NE(root.getChildAt(root.numChildren() - 1).get(), Logger::overlay());
    engine::log("[Test] two");
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1).get(), Logger::overlay());
    EXPECT_FALSE(Logger::overlay()->touchable());
    // Right-aligned on the stage, within its width.
    EXPECT_GT(Logger::overlay()->width(), 0);
    // Its right edge may miss the stage's 400 points by at most one.
    EXPECT_NEAR(Logger::overlay()->x() + Logger::overlay()->width(), stage->stageWidth(), 1);
}

}  // namespace
}  // namespace hearth
