// The key bindings view edits a copy of the bindings: a pressed key goes to the selected action, which swaps with
// the action that had it, and only Save makes the copy live.

#include "screens/settings/KeyBindingsView.h"

#include <gtest/gtest.h>

#include "game/model/SaveData.h"
#include "screens/MenuFixture.h"

namespace screens::test {
namespace {

// The codes for A and D are the default keys of moveLeft and moveRight, which is why the swap
// tests use this pair.
constexpr int KEY_A = 65;
constexpr int KEY_D = 68;
// A code for which keyName() gives an empty string.
constexpr int NO_NAME = 300;

// Drives the view directly and counts its `closed` signals. The view is closed before the base
// TearDown takes the stage apart.
class KeyBindingsViewTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        view = engine::make<KeyBindingsView>();
        view->closed.add(owner.get(), [this] { ++closings; });
        view->setSize(WIDTH, HEIGHT);
        stage->addChild(view);
    }
    void TearDown() override {
        if (view) {
            view->close();
            view.reset();
        }
        MenuFixture::TearDown();
    }

    /// A key-down as the view hears it; gives whether the view kept it from the rest of the game.
    bool press(int code) {
        engine::KeyEvent event;
        event.code = code;
        // Calls the handler itself rather than sending the event through the stage, so stopped()
        // tells what this view alone decided.
        view->onKeyDown(event);
        return event.stopped();
    }

    std::shared_ptr<KeyBindingsView> view;
    int closings = 0;
};

TEST(KeyBindingsLabelTest, ActionNamesReadAsWords) {
    // A space goes before a capital letter or a digit and the whole is put in capitals: "moveLeft"
    // gives "MOVE LEFT", "summon1" gives "SUMMON 1".
    const std::pair<const char*, const char*> cases[] = {
        {"moveLeft", "MOVE LEFT"}, {"zoomIn", "ZOOM IN"},     {"attackSolo", "ATTACK SOLO"},
        {"summon1", "SUMMON 1"},   {"stunSolo", "STUN SOLO"},
    };
    for (const auto& [action, label] : cases) {
        EXPECT_EQ(KeyBindingsView::labelOf(action), label) << action;
    }
    EXPECT_EQ(KeyBindingsView::keyName(186), "SEMICOLON");
    EXPECT_EQ(KeyBindingsView::keyName(32), "SPACE");
    EXPECT_EQ(KeyBindingsView::keyName(NO_NAME), "");
}

TEST_F(KeyBindingsViewTest, APressedKeySwapsWithTheActionThatHadIt) {
    // An assertion that ends the test, since rows 0 and 1 are read by index below.
    ASSERT_EQ(view->rows().size(), 14U);
    view->selectAction("moveLeft");
    EXPECT_TRUE(press(KEY_D));
    // moveLeft goes from 65 to 68, and moveRight, which had 68, gets 65. No action loses its key
    // and no key serves two of these actions.
    EXPECT_EQ(view->bindingsByAction().at("moveLeft"), KEY_D);
    EXPECT_EQ(view->bindingsByAction().at("moveRight"), KEY_A);
    EXPECT_EQ(view->selectedAction(), "");
    EXPECT_EQ(view->rows()[0].keyText->text(), "D");
    EXPECT_EQ(view->rows()[1].keyText->text(), "A");
    EXPECT_EQ(game::KeyBindings::bindingsByAction().at("moveLeft"), KEY_A) << "nothing is live before Save";
}

TEST_F(KeyBindingsViewTest, OwnKeyUnnamedKeyAndNoSelection) {
    const auto before = view->bindingsByAction();
    view->selectAction("moveLeft");
    // The action's own key counts as an answer: the event is stopped and the selection ends,
    // though no binding changes.
    EXPECT_TRUE(press(KEY_A));
    EXPECT_EQ(view->bindingsByAction(), before);
    EXPECT_EQ(view->selectedAction(), "");

    view->selectAction("summon2");
    // The event is passed on and the row goes on waiting for a usable key.
    EXPECT_FALSE(press(NO_NAME));
    EXPECT_EQ(view->selectedAction(), "summon2") << "a key without a name keeps the row selected";
    EXPECT_EQ(view->bindingsByAction(), before);

    view->selectAction("summon2");
    press(KEY_D);
    EXPECT_FALSE(press(KEY_A)) << "with no row selected a key goes on to the menus and the match";
}

TEST_F(KeyBindingsViewTest, ResetThenCancelKeepsTheLiveKeys) {
    view->selectAction("moveLeft");
    press(KEY_D);
    game::KeyBindings::Map edited = game::KeyBindings::getDefaultBindings();
    // The live map now has 90 for moveLeft, while the view's copy has 68 and the view opened on
    // 65. Finding 90 after Discard shows that neither the copy nor the opening state was written
    // back.
    edited["moveLeft"] = 90;
    game::KeyBindings::updateBindings(edited);
    view->discardButton()->dispatchButtonEvent();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(game::KeyBindings::bindingsByAction().at("moveLeft"), 90);
}

TEST_F(KeyBindingsViewTest, ResetThenSaveStoresTheDefaults) {
    view->selectAction("moveLeft");
    press(KEY_D);
    view->resetButton()->dispatchButtonEvent();
    // Reset changes the view's copy at once; the live bindings and the saves are checked after
    // Apply.
    EXPECT_EQ(view->bindingsByAction(), game::KeyBindings::getDefaultBindings());
    view->applyButton()->dispatchButtonEvent();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(game::KeyBindings::bindingsByAction(), game::KeyBindings::getDefaultBindings());
    // Ends the test if nothing was stored, because the next line dereferences it.
    ASSERT_TRUE(game::GameModel::gameSaves->keyBindings);
    EXPECT_EQ(*game::GameModel::gameSaves->keyBindings, game::KeyBindings::getDefaultBindings());
    EXPECT_TRUE(view->isClosed());
    view->close();
    EXPECT_EQ(closings, 1) << "a closed view closes once";
}

}  // namespace
}  // namespace screens::test
