/*
 * Drives the static DialogManager against an 800 by 600 stage and checks how dialogs stack, close,
 * fit the view and hold back touches. The manager is reached through static calls, so the fixture
 * points it at a fresh overlay root before each test and closes whatever is still open afterwards.
 * Clicks on an underlay go straight to its button, while the last test sends presses through a
 * TouchRouter to see who hears them.
 */
#include "hearth/views/DialogManager.h"

#include <gtest/gtest.h>

#include "engine/display/ButtonBase.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"
#include "engine/display/touch/TouchRouter.h"

namespace hearth {
namespace {

// A dialog of known size: the quad added in init gives the sprite its bounds, which the sizing and
// centring checks rely on.
class Alert final : public engine::Sprite, public CancellableDialog {
public:
    explicit Alert(double width = 200, double height = 100) : _width(width), _height(height) {}
    void init() override { addChild(std::make_shared<engine::Quad>(_width, _height)); }

private:
    double _width;
    double _height;
};

class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DialogManager::init(stage->overlayRoot()); }
    // Dialogs are closed while the fixture's stage still exists, and only then are the retired
    // objects released.
    void TearDown() override {
        DialogManager::removeDialogs();
        engine::releaseRetired();
    }

    // Presses and releases the underlay that belongs to this dialog. A failed ASSERT here returns
    // from the helper only, so the calling test carries on.
    static void clickUnderlay(const std::shared_ptr<engine::DisplayObject>& dialog) {
        auto* underlay = dynamic_cast<engine::ButtonBase*>(DialogManager::underlayOf(dialog.get()));
        ASSERT_NE(underlay, nullptr);
        underlay->pointerDown();
        underlay->pointerUp(true);
    }

    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(800, 600);
};

TEST_F(DialogManagerTest, ANewDialogClosesTheOpenOnesUnlessToldToStack) {
    int closed = 0;
    auto first = DialogManager::addDialog<Alert>();
    // Set after the first dialog is open, so the single call counted below comes from that dialog
    // closing as the second one opens.
    DialogManager::setCloseCallback([&] { ++closed; });
    auto second = DialogManager::addDialog<Alert>();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(stage->overlayRoot().numChildren(), 2);  // one dialog over one underlay
    EXPECT_EQ(DialogManager::currentDialog(), second.get());

    // False as the third argument keeps the open dialogs, so second and third are now both open. A
    // click on the third's underlay then closes the third alone.
    auto third = DialogManager::addDialog<Alert>(false, true, false);
    EXPECT_EQ(DialogManager::openDialogs(), 2);
    clickUnderlay(third);
    EXPECT_EQ(DialogManager::currentDialog(), second.get());

    // True as the first argument locks the dialog: the click on its underlay leaves it current.
    auto locked = DialogManager::addDialog<Alert>(true, true, false);
    clickUnderlay(locked);
    EXPECT_EQ(DialogManager::currentDialog(), locked.get());
    EXPECT_TRUE(DialogManager::lockModal());
}

TEST_F(DialogManagerTest, ACancelFromAnyDialogClosesThemAll) {
    auto bottom = DialogManager::addDialog<Alert>();
    DialogManager::addDialog<Alert>(false, false, false);
    // The cancel comes from the lower of two dialogs, yet the one above it closes too, and both
    // underlays leave the root.
    dynamic_cast<Alert&>(*bottom).cancelled.dispatch();
    EXPECT_EQ(DialogManager::openDialogs(), 0);
    EXPECT_EQ(stage->overlayRoot().numChildren(), 0);
}

TEST_F(DialogManagerTest, AWideDialogShrinksToNineTenthsOfTheViewAndIsCentred) {
    // Nine tenths of 800 is 720, a scale of 0.6, so the height of 300 becomes 180. Centring gives
    // x = (800 - 720) / 2 = 40 and y = (600 - 180) / 2 = 210.
    auto wide = DialogManager::addDialog(engine::make<Alert>(1200, 300));
    EXPECT_DOUBLE_EQ(wide->width(), 720);
    EXPECT_DOUBLE_EQ(wide->height(), 180);
    EXPECT_DOUBLE_EQ(wide->x(), 40);
    EXPECT_DOUBLE_EQ(wide->y(), 210);
    EXPECT_DOUBLE_EQ(DialogManager::underlayOf(wide.get())->width(), 800);

    // The dialog is centred again but keeps its width of 720: (1000 - 720) / 2 = 140.
    DialogManager::setSize(1000, 700);
    EXPECT_DOUBLE_EQ(wide->x(), 140);
    EXPECT_EQ(DialogManager::addDialog(nullptr), nullptr);

    // The stage that holds the dialogs changes size, and they follow it.
    auto alert = DialogManager::addDialog<Alert>();
    stage->setSize(600, 400);
    DialogManager::stageResized();
    EXPECT_DOUBLE_EQ(alert->x(), 200);
    EXPECT_DOUBLE_EQ(alert->y(), 150);
    EXPECT_DOUBLE_EQ(DialogManager::underlayOf(alert.get())->width(), 600);
}

TEST_F(DialogManagerTest, WhileADialogIsOpenAPressReachesItButGoesNoFurther) {
    engine::TouchRouter router(stage);
    int dialogPresses = 0;
    int stagePresses = 0;
    auto owner = engine::make<engine::Object>();
    // Counts only the start of a touch, so one full press adds at most 1.
    stage->touched.add(owner.get(), [&](engine::TouchEvent& event) {
        stagePresses += event.touches().front()->phase == engine::TouchPhase::Began ? 1 : 0;
    });
    auto press = [&router](double x, double y) {
        router.handle({engine::MOUSE_TOUCH_ID, engine::TouchPhase::Began, x, y});
        router.handle({engine::MOUSE_TOUCH_ID, engine::TouchPhase::Ended, x, y});
    };
    auto alert = DialogManager::addDialog<Alert>(false, false);
    alert->touched.add(owner.get(), [&](engine::TouchEvent&) { ++dialogPresses; });
    // The 200 by 100 alert is centred on the stage, so this point lies inside it.
    press(400, 300);
    EXPECT_GT(dialogPresses, 0);
    EXPECT_EQ(stagePresses, 0);

    DialogManager::removeDialogs();
    // Gives the press at (50, 50) something to hit once the dialogs are gone.
    auto free = engine::make<engine::Quad>(100, 100);
    stage->overlayRoot().addChild(free);
    press(50, 50);
    EXPECT_EQ(stagePresses, 1);

    // A dialog that cannot be made opens nothing, so it holds no press back either.
    EXPECT_EQ(DialogManager::addDialog(nullptr), nullptr);
    press(50, 50);
    EXPECT_EQ(stagePresses, 2);
}

}  // namespace
}  // namespace hearth
