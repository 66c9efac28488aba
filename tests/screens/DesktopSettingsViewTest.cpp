// The desktop settings change nothing until Apply; Apply writes and applies what was chosen, and saves once.

#include "screens/settings/DesktopSettingsView.h"

#include <gtest/gtest.h>

#include "game/core/Sounds.h"
#include "game/model/SaveData.h"
#include "hearth/views/ViewManager.h"
#include "screens/MenuFixture.h"

namespace screens::test {
namespace {

// Window calls are written to `sizes` as text instead of reaching a real window, so a test can
// compare both the calls and their order.
class DesktopSettingsViewTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the code
        // below would run on a model and stage that were not set up.
        if (IsSkipped()) {
            return;
        }
        // The screen height is a fixed 1000, so the sizes the view asks for do not depend on the
        // machine's display.
        hearth::ViewManager::setWindow(
            {.setFullscreen = [this](bool on) { sizes.push_back(on ? "full" : "window"); },
             .setSize = [this](int w, int h) { sizes.push_back(std::to_string(w) + "x" + std::to_string(h)); },
             .screenHeight = [] { return 1000; },
             .fitStage = {}});
        // Must come before open(), because the view is expected to start on the saved size.
        game::GameModel::gameSaves->currentWindowSize = "large";
        open();
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp as well, and then there is no view to close.
        if (view) {
            view->close();
            view.reset();
        }
        // The hooks capture this fixture and are held statically, so they are cleared before it is
        // destroyed.
        hearth::ViewManager::setWindow({});
        MenuFixture::TearDown();
    }
    void open() {
        view = engine::make<DesktopSettingsView>();
        view->closing.add(owner.get(), [this] { ++closings; });
        view->setSize(WIDTH, HEIGHT);
        stage->addChild(view);
    }
    hearth::ToggleButton& sizeButton(int i) { return *view->sizeButtons()[static_cast<std::size_t>(i)]; }
    hearth::ToggleButton& languageButton(int i) { return *view->languageButtons()[static_cast<std::size_t>(i)]; }

    std::shared_ptr<DesktopSettingsView> view;
    std::vector<std::string> sizes;
    int closings = 0;
};

TEST_F(DesktopSettingsViewTest, OpensOnTheSavedChoices) {
    EXPECT_EQ(view->selectedWindowSize(), "large");
    EXPECT_EQ(view->selectedLocale(), "en_US");
    EXPECT_TRUE(view->musicSelected());
    EXPECT_TRUE(view->fxSelected());
}

TEST_F(DesktopSettingsViewTest, ApplyWithNothingChangedSavesOnceAndResizesNothing) {
    // Compared as a difference, so saves made during set-up do not matter.
    const int saves = game::GameModel::gameSaves->saveCount;
    view->applyButton()->dispatchButtonEvent();
    EXPECT_EQ(game::GameModel::gameSaves->saveCount, saves + 1);
    EXPECT_TRUE(sizes.empty());
    // The locale was left as it was, so Apply must not turn the current language into an explicit
    // override.
    EXPECT_FALSE(game::GameModel::gameSaves->localeOverride);
    EXPECT_EQ(closings, 1);
}

TEST_F(DesktopSettingsViewTest, SizeAndLanguageButtonsAreExclusiveAndKeepTheirChoice) {
    // Button 2 is "large", which is already chosen, and button 0 is "small".
    sizeButton(2).dispatchButtonEvent();
    EXPECT_EQ(view->selectedWindowSize(), "large") << "pressing the chosen size keeps it";
    sizeButton(0).dispatchButtonEvent();
    EXPECT_EQ(view->selectedWindowSize(), "small");
    EXPECT_FALSE(sizeButton(2).isSelected());
    languageButton(1).dispatchButtonEvent();
    // The second press lands on a selected toggle button, which must not switch it off and leave
    // no language chosen.
    languageButton(1).dispatchButtonEvent();
    EXPECT_EQ(view->selectedLocale(), "de_DE");
}

TEST_F(DesktopSettingsViewTest, DiscardLeavesEverythingAsItWas) {
    sizeButton(0).dispatchButtonEvent();
    languageButton(3).dispatchButtonEvent();
    view->musicButton()->dispatchButtonEvent();
    // Taken after the three presses, so the check below covers Discard itself.
    const int saves = game::GameModel::gameSaves->saveCount;
    view->discardButton()->dispatchButtonEvent();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(game::GameModel::gameSaves->saveCount, saves);
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(hearth::Strings::currentLocale(), "en_US");
    EXPECT_FALSE(game::GameModel::gameSaves->muteMusic);
    EXPECT_FALSE(game::Sounds::musicGroup().mute());
}

TEST_F(DesktopSettingsViewTest, ApplyWritesTheChoicesAndAppliesThem) {
    sizeButton(0).dispatchButtonEvent();
    languageButton(3).dispatchButtonEvent();
    view->musicButton()->dispatchButtonEvent();
    view->applyButton()->dispatchButtonEvent();
    const auto& root = *game::GameModel::gameSaves;
    EXPECT_EQ(root.currentWindowSize, "small");
    // The order matters here: full screen is switched off first, and then the size is set.
    EXPECT_EQ(sizes, (std::vector<std::string>{"window", "1020x600"}));
    EXPECT_EQ(root.localeOverride.value_or(""), "fr_FR");
    EXPECT_EQ(hearth::Strings::currentLocale(), "fr_FR");
    EXPECT_TRUE(root.muteMusic);
    EXPECT_FALSE(root.muteFx);
    EXPECT_TRUE(game::Sounds::musicGroup().mute()) << "heard at once";
    // Locale and mute belong to the whole process rather than to this fixture, so they are put
    // back for the tests that follow.
    hearth::Strings::setLocaleOverride("en_US");
    game::Sounds::musicGroup().setMute(false);
}

}  // namespace
}  // namespace screens::test
