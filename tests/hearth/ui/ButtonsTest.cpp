// The framework's buttons under a real touch router: a press shrinks and shows the pressed picture, a release
// triggers, a drag out of reach gives the press up for good, focus presses them too, and a button may be torn
// down by its own listener.

#include <gtest/gtest.h>

#include <functional>

#include "hearth/UiFixture.h"
#include "hearth/text/GpuText.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/ui/ToggleButton.h"

namespace hearth {
namespace {

using engine::TouchPhase;

// Read from the system's font folder rather than the test's own, so the font must be installed
// where these tests run.
constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

class ButtonsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GpuText::init(engine::OutlineFont::load(LETTERING));
    }
    // The lettering is shared by the whole process, so it is reset after each test, before the
    // base fixture takes down what it set up first.
    void TearDown() override {
        GpuText::reset();
        UiFixture::TearDown();
    }

    /// A button of 100 x 40 at (100, 100).
    template <class Button, class... Args>
    std::shared_ptr<Button> place(Args&&... args) {
        auto button = engine::make<Button>(std::forward<Args>(args)...);
        button->setPosition(100, 100);
        // The stage keeps the button alive from here on, even if the caller drops the returned
        // pointer.
        stage->addChild(button);
        return button;
    }

    // Counts triggers of this button in the fixture's counter and returns that counter by
    // reference, so a caller sees later presses through it. Nothing resets it within a test.
    template <class Button>
    int& count(Button& button) {
        button.triggered.add(&button, [this] { ++triggered; });
        return triggered;
    }

    int triggered = 0;
};

TEST_F(ButtonsTest, APressShowsThePressedPictureAndShrinksAboutTheCentreUntilLetGo) {
    const auto up = texture(100, 40);
    const auto down = texture(100, 40, 128);
    auto button = place<GpuButton>(up, "", down);
    count(*button);

    touch(TouchPhase::Began, 150, 120);
    EXPECT_EQ(button->background().texture(), down);
    // Scaled by 0.9, the 100 x 40 contents measure 90 x 36. Half of what is lost, 5 and 2, goes to
    // the offset, which keeps the centre in place.
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(button->contents().x(), 5);
    EXPECT_DOUBLE_EQ(button->contents().y(), 2);
    EXPECT_EQ(triggered, 0);

    touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(button->background().texture(), up);
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->contents().x(), 0);
    EXPECT_EQ(triggered, 1);

    // Disabled, it fades, ignores touches, and focus can still press it.
    button->setAlphaWhenDisabled(0.3);
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->contents().alpha(), 0.3);
    tap(150, 120);
    EXPECT_EQ(triggered, 1);
    // Focus bypasses the touch path, so the disabled state that swallowed the tap does not stop
    // this press.
    button->dispatchButtonEvent();
    EXPECT_EQ(triggered, 2);
}

TEST_F(ButtonsTest, ADragOutOfReachGivesThePressUpEvenWhenItComesBack) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<engine::DisplayObject>(int&)> build;
    };
    // Each row builds its button at the same place and ties its listener to the counter passed in,
    // so one drag script serves both kinds.
    const Case cases[] = {
        {"textured",
         [&](int& heard) {
             auto button = place<GpuButton>(texture(100, 40));
             button->triggered.add(button.get(), [&heard] { ++heard; });
             return button;
         }},
        {"sprite",
         [&](int& heard) {
             auto content = engine::make<engine::Sprite>();
             content->addChild(engine::make<engine::Quad>(100, 40));
             auto button = place<SpriteButton>(content);
             button->triggered.add(button.get(), [&heard] { ++heard; });
             return button;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        auto button = c.build(heard);
        // The bounds end at x = 200, a little less while the press shrinks them; 50 px beyond is out of reach.
        touch(TouchPhase::Began, 150, 120);
        // 40 pixels past the full edge. With the edge drawn in to 195 by a scale of 0.9 that makes
        // 45, still within the 50 allowed.
        touch(TouchPhase::Moved, 240, 120);
        touch(TouchPhase::Ended, 240, 120);
        EXPECT_EQ(heard, 1);

        touch(TouchPhase::Began, 150, 120);
        // 51 pixels past even the unshrunk edge, so the press is lost; coming back inside before
        // the release does not revive it, and the count stays at 1.
        touch(TouchPhase::Moved, 251, 120);
        touch(TouchPhase::Moved, 150, 120);
        touch(TouchPhase::Ended, 150, 120);
        EXPECT_EQ(heard, 1);
        // Clears the spot, so that the next row's touches reach its own button.
        button->removeFromParent();
    }
}

TEST_F(ButtonsTest, AToggleFlipsOnTouchAndFocusPressesButNotWhenSetInCode) {
    const auto on = texture(100, 40);
    const auto off = texture(100, 40, 0);
    // The first picture is shown while the toggle is not selected and the second while it is, so a
    // selected toggle shows the one called off.
    auto toggle = place<ToggleButton>(on, off);
    bool seen = true;
    // Reads the state from inside the listener, which shows that the flip comes before the signal:
    // true after the tap, false after the focus press.
    toggle->triggered.add(toggle.get(), [&] { seen = toggle->isSelected(); });

    tap(150, 120);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_TRUE(seen);
    EXPECT_EQ(toggle->background().texture(), off);
    toggle->dispatchButtonEvent();
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_FALSE(seen);
    EXPECT_EQ(toggle->background().texture(), on);

    // Counting starts only now, so the presses above are not in it and 0 means that setSelected
    // sent no signal.
    int& heard = count(*toggle);
    toggle->setSelected(true);
    EXPECT_EQ(toggle->background().texture(), off);
    EXPECT_EQ(heard, 0);
}

TEST_F(ButtonsTest, ASpriteButtonDisabledMidPressKeepsItsScaleAndTriggersOnceEnabledAgain) {
    auto content = engine::make<engine::Sprite>();
    content->addChild(engine::make<engine::Quad>(100, 40));
    auto button = place<SpriteButton>(content);
    // It scales about the content's centre.
    EXPECT_DOUBLE_EQ(button->layer().pivotX(), 50);
    // The layer's pivot and its position are both the centre of the 100 x 40 content, so a change
    // of scale leaves that centre where it was.
    EXPECT_DOUBLE_EQ(button->layer().y(), 20);
    double scaleHeard = 0;
    // Records the scale at the moment of the signal: the listener still sees the pressed 0.95, and
    // the layer returns to 1 afterwards.
    button->triggered.add(button.get(), [&] { scaleHeard = button->layer().scaleX(), ++triggered; });

    touch(TouchPhase::Began, 150, 120);
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->layer().alpha(), 0.5);
    touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(triggered, 0);
    // The release came while the button was disabled, so it neither triggered nor undid the
    // shrink. The next full tap does both.
    EXPECT_DOUBLE_EQ(button->layer().scaleX(), 0.95);

    button->setEnabled(true);
    tap(150, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_DOUBLE_EQ(scaleHeard, 0.95);
    EXPECT_DOUBLE_EQ(button->layer().scaleX(), 1);

    // A height of 0 means that the height follows the width: 100 x 40 becomes 200 x 80.
    button->setSize(200, 0);
    EXPECT_DOUBLE_EQ(content->width(), 200);
    EXPECT_DOUBLE_EQ(content->height(), 80);
}

TEST_F(ButtonsTest, AStrokedCaptionIsCentredAndShrunkToNinetyPercentWhenTooWide) {
    auto button = place<StrokedButton>("OK", texture(300, 60), 0xFFFFFF, 0x000000);
    const engine::Image& narrow = button->textCache();
    EXPECT_DOUBLE_EQ(narrow.scaleX(), 1);
    // The caption may take up 90 percent of the picture, 0.9 * 300 = 270. A narrower one keeps its
    // natural size.
    EXPECT_LT(narrow.width(), 270);
    EXPECT_NEAR(narrow.x() + narrow.width() / 2, 150, 1);
    EXPECT_NEAR(narrow.y() + narrow.height() / 2, 30, 1);

    button->setText("A MUCH LONGER CAPTION");
    const engine::Image& wide = button->textCache();
    EXPECT_LT(wide.scaleX(), 1);
    EXPECT_DOUBLE_EQ(wide.scaleX(), wide.scaleY());
    EXPECT_DOUBLE_EQ(wide.width(), 270);
    // Still two children after the change of text, so the new caption replaced the old one instead
    // of joining it.
    EXPECT_EQ(button->layer().numChildren(), 2);

    button->setText("");
    // An empty caption still leaves a picture 2 pixels wide, centred at (300 - 2) / 2 = 149.
    EXPECT_DOUBLE_EQ(button->textCache().width(), 2);
    EXPECT_DOUBLE_EQ(button->textCache().x(), 149);

    count(*button);
    tap(150, 130);
    button->dispatchButtonEvent();
    EXPECT_EQ(triggered, 2);
}

TEST_F(ButtonsTest, AButtonTornDownByItsOwnListenerStaysReadableUntilTheTurnEnds) {
    // Builds a button of the tagged type and hands back a weak pointer, so that once this returns
    // the stage is its sole owner. The branches are needed because the constructors take different
    // arguments.
    const auto make = [&](auto tag) {
        using Button = typename decltype(tag)::type;
        std::shared_ptr<Button> button;
        if constexpr (std::is_same_v<Button, SpriteButton>) {
            auto content = engine::make<engine::Sprite>();
            content->addChild(engine::make<engine::Quad>(100, 40));
            button = place<SpriteButton>(content);
        } else if constexpr (std::is_same_v<Button, StrokedButton>) {
            button = place<StrokedButton>("GO", texture(100, 40), 0xFFFFFF);
        } else if constexpr (std::is_same_v<Button, ToggleButton>) {
            button = place<ToggleButton>(texture(100, 40), texture(100, 40));
        } else {
            button = place<Button>(texture(100, 40));
        }
        Button* raw = button.get();
        // Captures a plain pointer, since a shared one would have the button's own listener keep
        // it alive and the weak pointers would never expire. Once removeFromParent has dropped the
        // stage's hold, destroy and the captured this are still used, so the button has to last
        // beyond the listener.
        raw->triggered.add(raw, [this, raw] {
            raw->removeFromParent();
            raw->destroy();
            ++triggered;
        });
        return std::weak_ptr<Button>(button);
    };
    const auto both = [&](auto tag) {
        auto touched = make(tag);
        tap(150, 120);
        auto focused = make(tag);
        // Only the stage holds it while its listener runs.
        auto* raw = focused.lock().get();
        raw->dispatchButtonEvent();
        // Ends the turn: the retired buttons are freed here, and both weak pointers must then be
        // empty.
        engine::releaseRetired();
        EXPECT_TRUE(touched.expired());
        EXPECT_TRUE(focused.expired());
    };
    both(std::type_identity<GpuButton>{});
    both(std::type_identity<ToggleButton>{});
    both(std::type_identity<SpriteButton>{});
    both(std::type_identity<StrokedButton>{});
    // Four kinds, each pressed once by touch and once by focus.
    EXPECT_EQ(triggered, 8);
}

}  // namespace
}  // namespace hearth
