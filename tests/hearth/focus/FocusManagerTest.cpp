// Focus navigation on a test host: keys, a virtual pad's d-pad and stick move the glow between the controls of the
// focus order and press the focused one; a hovered control takes the focus.

#include "hearth/focus/FocusManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/filters/GlowFilter.h"
#include "hearth/UiFixture.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {
namespace {

using namespace std::chrono_literals;
using engine::DisplayObject;

constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int RIGHT = 39;
constexpr int S = 83;
constexpr int W = 87;

class FocusManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FocusManager::focusMoved().add(binder.get(), [this](const std::string& direction, DisplayObject* target) {
            heard.push_back(direction + ">" + target->name());
        });
        FocusManager::focusMoveFailed().add(binder.get(),
                                            [this](const std::string& direction) { heard.push_back(direction + "!"); });
        host.run(60ms);  // the glow is made
    }

    std::shared_ptr<engine::Quad> control(const std::string& name, double x, double y) {
        auto made = quad(x, y);
        made->setName(name);
        return made;
    }
    std::string focused() {
        auto current = FocusManager::currentFocus();
        return current ? current->name() : "none";
    }
    void focusOrder(std::initializer_list<std::shared_ptr<DisplayObject>> controls, DisplayObject* current = nullptr) {
        FocusManager::setFocusTargets(FocusTargets(controls.begin(), controls.end()), current);
    }
    void pad(const std::string& control, double value) {
        host.virtualPads().set(control, value);
        host.run(60ms);
    }

    std::vector<std::string> heard;
};

TEST_F(FocusManagerTest, KeysMoveTheGlowToTheNearestControlAndSelectPressesIt) {
    auto a = control("a", 0, 0);
    auto b = control("b", 100, 0);
    auto c = control("c", 0, 100);
    auto button = engine::make<GpuButton>(texture(40, 40));
    button->setName("d");
    button->setPosition(100, 100);
    stage->addChild(button);
    int pressed = 0;
    button->triggered.add(button.get(), [&] { ++pressed; });
    focusOrder({a, b, c, button});

    press(ENTER);  // nothing has the focus
    EXPECT_EQ(focused(), "none");
    press(RIGHT);  // from the first control
    press(S);
    press(LEFT);
    press(W);
    press(LEFT);
    EXPECT_EQ(heard, (std::vector<std::string>{"right>b", "down>d", "left>c", "up>a", "left!"}));
    EXPECT_EQ(focused(), "a");
    EXPECT_EQ(FocusManager::prevFocus()->name(), "c");
    EXPECT_EQ(a->filter(), FocusManager::focusGlow());
    EXPECT_EQ(c->filter(), nullptr);
    EXPECT_EQ(FocusManager::focusGlow()->color(), GLOW);

    FocusManager::setFocus(button.get());
    press(SPACE);
    EXPECT_EQ(pressed, 1);
    button->setEnabled(false);
    press(ENTER);
    EXPECT_EQ(pressed, 1);
    // A disabled button is passed over.
    press(LEFT);
    EXPECT_EQ(focused(), "c");
    press(RIGHT);
    EXPECT_EQ(heard.back(), "right!");

    // A sprite button that looks disabled is still pressed.
    auto sprite = engine::make<SpriteButton>();
    sprite->addChildToSprite(engine::make<engine::Quad>(40, 40));
    stage->addChild(sprite);
    sprite->setEnabled(false);
    sprite->triggered.add(sprite.get(), [&] { ++pressed; });
    FocusManager::setFocus(sprite.get());
    press(ENTER);
    EXPECT_EQ(pressed, 2);

    // Switched off, keys do nothing.
    FocusManager::setEnabled(false);
    press(RIGHT);
    EXPECT_EQ(focused(), sprite->name());
}

TEST_F(FocusManagerTest, TheNearestControlThatWayWinsAndOnlyAcrossTheMoveUnlessFreeForm) {
    struct Case {
        const char* name;
        std::string direction;
        std::vector<engine::Point> candidates;  // 40 x 40 each, named by their index
        bool freeForm;
        std::string expected;  // the index that takes the focus, or "!" for a failed move
    };
    // The current control is 40 x 40 at (100, 100).
    const std::vector<Case> cases = {
        {"nearest", "right", {{300, 100}, {200, 100}, {150, 200}}, false, "1"},
        {"equal distances: the later", "right", {{200, 90}, {200, 110}}, false, "1"},
        {"same left edge: neither way", "right", {{100, 200}}, false, "!"},
        {"same left edge: neither way", "left", {{100, 200}}, false, "!"},
        {"above to the side", "up", {{200, 0}}, false, "!"},
        {"above to the side, free form", "up", {{200, 0}}, true, "0"},
        {"touching spans overlap", "up", {{140, 0}}, false, "0"},
        {"below, nearest by middles", "down", {{0, 200}, {130, 200}}, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto from = control("from", 100, 100);
        FocusTargets order{from};
        std::vector<std::shared_ptr<engine::Quad>> made;
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            made.push_back(control(std::to_string(i), c.candidates[i].x, c.candidates[i].y));
            order.push_back(made.back());
        }
        FocusManager::setAllowFreeForm(c.freeForm);
        FocusManager::setFocusTargets(order, from.get());
        FocusManager::move(c.direction);
        EXPECT_EQ(c.expected == "!" ? heard.back() : focused(), c.expected == "!" ? c.direction + "!" : c.expected);
        stage->removeChildren();
    }
}

TEST_F(FocusManagerTest, APadsDpadMovesAtOnceWhileTheStickWaitsForTheCentre) {
    auto a = control("a", 0, 0);
    auto b = control("b", 100, 0);
    auto c = control("c", 200, 0);
    focusOrder({a, b, c}, a.get());
    host.virtualPads().plug();
    host.run(60ms);

    pad("dpright", 1);
    pad("dpright", 0);
    EXPECT_EQ(focused(), "b");
    EXPECT_FALSE(FocusManager::isMoveBlocked());

    // Held over, the stick moves once.
    pad("leftx", 1);
    host.run(300ms);
    EXPECT_EQ(focused(), "c");
    EXPECT_TRUE(FocusManager::isMoveBlocked());
    // Drifting back short of the centre, it keeps its own moves blocked but not the d-pad's or the keys'.
    pad("leftx", -0.3);
    pad("dpleft", 1);
    pad("dpleft", 0);
    EXPECT_EQ(focused(), "b");
    press(LEFT);
    EXPECT_EQ(focused(), "a");
    press(RIGHT);
    pad("leftx", -1);
    EXPECT_EQ(focused(), "b");
    // Centred, it may move again; a diagonal moves nowhere and blocks nothing.
    pad("leftx", 0);
    EXPECT_FALSE(FocusManager::isMoveBlocked());
    host.virtualPads().set("leftx", 0.7);
    pad("lefty", 0.7);
    EXPECT_EQ(focused(), "b");
    EXPECT_FALSE(FocusManager::isMoveBlocked());
    pad("lefty", 0);
    EXPECT_EQ(focused(), "c");

    // The stick does not ask whether navigation is on; the d-pad does.
    pad("leftx", 0);
    FocusManager::setEnabled(false);
    pad("dpleft", 1);
    pad("dpleft", 0);
    EXPECT_EQ(focused(), "c");
    pad("leftx", -1);
    EXPECT_EQ(focused(), "b");
}

TEST_F(FocusManagerTest, AViewHandsItsFocusOrderOverThroughTheLink) {
    auto view = engine::make<SizableGpuView>();
    stage->addChild(view);
    auto a = engine::make<engine::Quad>(40, 40);
    auto b = engine::make<engine::Quad>(40, 40);
    b->setName("b");
    b->setX(100);
    view->addChild(a);
    view->addChild(b);
    view->setFocusOrder({a, b});
    view->restoreFocus(true);
    EXPECT_EQ(FocusManager::currentFocus(), a);
    press(RIGHT);
    EXPECT_EQ(focused(), "b");
    // The curtain switches navigation off while it is closed.
    FocusLink::setEnabled(false);
    press(LEFT);
    EXPECT_EQ(focused(), "b");
    FocusLink::setEnabled(true);

    FocusManager::shutdown();
    view->restoreFocus(true);
    EXPECT_EQ(FocusManager::currentFocus(), nullptr);
    // Started again, the glow comes 50 ms later: a focus set before then wears none.
    FocusManager::init(binder, GLOW);
    view->restoreFocus(true);
    EXPECT_EQ(FocusManager::currentFocus(), a);
    EXPECT_EQ(a->filter(), nullptr);
    host.run(60ms);
    ASSERT_NE(FocusManager::focusGlow(), nullptr);
    press(RIGHT);
    EXPECT_EQ(b->filter(), FocusManager::focusGlow());
}

TEST_F(FocusManagerTest, AControlTakenOffTheStageLosesTheFocusAtTheNextAction) {
    auto a = control("a", 0, 0);
    auto b = control("b", 100, 0);
    focusOrder({a, b}, b.get());
    b->removeFromParent();
    press(ENTER);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(b->filter(), nullptr);
    // A failed move with no focus leaves the first control focused.
    press(LEFT);
    EXPECT_EQ(focused(), "a");
    EXPECT_EQ(heard, (std::vector<std::string>{"left!"}));
}

TEST_F(FocusManagerTest, TheHoveredControlTakesTheFocusAndTheOneLeftLosesItsGlow) {
    auto a = control("a", 0, 0);
    auto b = control("b", 100, 0);
    focusOrder({a, b}, a.get());
    auto handler = engine::make<RollOverHandler>(RollOverTargets{a, b});
    EXPECT_TRUE(handler->enabled);

    touch(engine::TouchPhase::Hover, 120, 20);
    EXPECT_EQ(focused(), "b");
    EXPECT_EQ(b->filter(), FocusManager::focusGlow());
    EXPECT_EQ(a->filter(), nullptr);
    // The pointer leaves for the empty stage: the glow goes, the focus stays.
    touch(engine::TouchPhase::Hover, 300, 200);
    EXPECT_EQ(b->filter(), nullptr);
    EXPECT_EQ(focused(), "b");

    handler->enabled = false;
    touch(engine::TouchPhase::Hover, 20, 20);
    EXPECT_EQ(focused(), "b");
    handler->enabled = true;
    touch(engine::TouchPhase::Began, 20, 20);
    EXPECT_EQ(focused(), "a");

    handler->destroy();
    touch(engine::TouchPhase::Ended, 20, 20);
    touch(engine::TouchPhase::Hover, 120, 20);
    EXPECT_EQ(focused(), "a");
}

}  // namespace
}  // namespace hearth
