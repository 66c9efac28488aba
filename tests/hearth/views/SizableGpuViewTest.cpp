/*
 * Checks that a view answers a new width or height with a new layout at scale 1, and that
 * restoring focus passes its focus order to FocusLink. Layouts are read back from the log that
 * LoggingScreen writes, and focus calls from handlers installed on FocusLink.
 */
#include "hearth/views/SizableGpuView.h"

#include <gtest/gtest.h>

#include "engine/core/Numbers.h"
#include "hearth/views/ViewFixture.h"

namespace hearth {
namespace {

TEST(SizableGpuViewTest, WidthAndHeightLayTheViewOutAgainInsteadOfScaling) {
    ScreenLog log;
    auto view = engine::make<LoggingScreen>(log, "panel");
    EXPECT_EQ(view->viewWidth(), -1);
    EXPECT_EQ(view->viewHeight(), -1);
    view->setSize(800, 600);
    // Sizes drop their fraction, 300.7 to 300 and 200.2 to 200, and NaN is ignored without a
    // layout, so three layouts are logged.
    view->setWidth(300.7);
    view->setHeight(engine::NaN);
    view->setHeight(200.2);
    EXPECT_EQ(log.joined(), "panel:layout 800x600 panel:layout 300x600 panel:layout 300x200");
    EXPECT_EQ(view->scaleX(), 1);
    EXPECT_EQ(view->scaleY(), 1);
}

TEST(SizableGpuViewTest, RestoringFocusHandsOverTheOrderAndFocusesTheFirstOnlyWhenAsked) {
    std::vector<std::string> calls;
    FocusLink::install(
        {.setTargets =
             [&](const FocusTargets& targets) { calls.push_back("targets " + std::to_string(targets.size())); },
         .setFocus = [&](engine::DisplayObject* target) { calls.push_back("focus " + target->name()); },
         .setEnabled = {}});
    ScreenLog log;
    auto view = engine::make<LoggingScreen>(log, "panel");
    view->restoreFocus(true);  // an empty order clears the focus and focuses nothing

    auto play = std::make_shared<engine::Sprite>();
    play->setName("play");
    auto quit = std::make_shared<engine::Sprite>();
    view->setFocusOrder({play, quit});
    view->restoreFocus();
    view->restoreFocus(true);
    view->setFocusOrder({});
    view->restoreFocus(true);
    // The installed handlers refer to the local list of calls, so they are replaced before it goes
    // out of scope.
    FocusLink::install({});

    EXPECT_EQ(calls, (std::vector<std::string>{"targets 0", "targets 2", "targets 2", "focus play", "targets 0"}));
}

}  // namespace
}  // namespace hearth
