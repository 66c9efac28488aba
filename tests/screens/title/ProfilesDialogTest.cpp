/*
 * Opens the board of three save slots on the title's stage and presses its buttons through button
 * events, then checks the rows, the saves in the game model and the two signals that the board
 * sends. Each test starts with open(), which fills slot 1 only and waits until the board has slid
 * in, because presses during a transition are ignored. A choice and a dismissal both raise closing
 * at once, while saveSelected follows only a choice, and later.
 */
#include "screens/title/ProfilesDialog.h"

#include <gtest/gtest.h>

#include "engine/core/Timers.h"
#include "game/model/GameModel.h"
#include "screens/title/SaveSlots.h"
#include "screens/title/TitleFixture.h"

namespace screens::test {

namespace {

class ProfilesDialogTest : public TitleFixture {
protected:
    /// A board with slot 1 filled, open and settled, counting what it says.
    void open(bool insaneUnlocked = false) {
        auto& root = *game::GameModel::gameSaves;
        root.slot1 = std::make_shared<game::SaveGameData>();
        root.slot2 = nullptr;
        root.slot3 = nullptr;
        // Has to be set before the dialog is made, since it decides whether the empty rows show a
        // locked insane offer.
        root.isInsaneUnlocked = insaneUnlocked;
        dialog = engine::make<ProfilesDialog>();
        stage->mainRoot().addChild(dialog);
        dialog->setSize(WIDTH, HEIGHT);
        dialog->transitionIn();
        // Both listeners are tied to the stage, which outlives the board, so they still count
        // after the board has left its parent.
        dialog->saveSelected.add(stage.get(), [this] { ++selected; });
        dialog->closing.add(stage.get(), [this] { ++closed; });
        wait(1400);
        // A failed assertion here leaves only open(); the calling test would still run on.
        ASSERT_FALSE(dialog->inTransition());
    }

    std::vector<std::string> names(const std::vector<std::shared_ptr<engine::DisplayObject>>& controls) const {
        std::vector<std::string> found;
        for (const auto& control : controls) {
            found.push_back(control->name());
        }
        return found;
    }

    std::shared_ptr<ProfilesDialog> dialog;
    int selected = 0;
    int closed = 0;
};

TEST_F(ProfilesDialogTest, FocusReachesWhatEachRowOffersNow) {
    open();
    ProfileButton& filled = dialog->slot(1);
    EXPECT_EQ(names(filled.focusButtons()), (std::vector<std::string>{"profileSlot1", "deleteSlot1"}));
    EXPECT_EQ(names(dialog->slot(2).focusButtons()), (std::vector<std::string>{"newNormal2", "newInsane2"}));
    // The row itself is called slot1, while its own button is profileSlot1, so the name tells
    // which of the two holds the focus.
    EXPECT_EQ(focused(), "slot1") << "the focus rests on the first row as a whole";

    filled.deleteButton()->dispatchButtonEvent();
    EXPECT_TRUE(filled.deleteMode());
    EXPECT_EQ(names(filled.focusButtons()), (std::vector<std::string>{"confirmDelete1", "cancelDelete1"}));
    // Lets a frame pass between the change of buttons and the focus move.
    stage->advanceFrame(0.016);
    hearth::FocusManager::move(hearth::FocusManager::DOWN);
    const std::string reached = focused();
    EXPECT_TRUE(reached == "confirmDelete1" || reached == "cancelDelete1" || reached == "newNormal2" ||
                reached == "newInsane2")
        << reached << ": only confirm, cancel and the empty rows' games are reachable";
    EXPECT_NE(reached, "profileSlot1");

    filled.cancelButton()->dispatchButtonEvent();
    EXPECT_FALSE(filled.deleteMode());
    EXPECT_EQ(names(filled.focusButtons()), (std::vector<std::string>{"profileSlot1", "deleteSlot1"}));
}

TEST_F(ProfilesDialogTest, AFocusPressOnTheFirstRowPicksItAndSaysSoOnceHalfASecondLater) {
    open();
    const auto record = game::GameModel::gameSaves->slot1;
    // Cleared first, so that the check below can pass only if the press set the slot again.
    game::GameModel::setCurrentSave(nullptr);
    dialog->slot(1).dispatchButtonEvent();
    EXPECT_EQ(game::GameModel::currentSave(), record) << "the row makes its slot current before anything else";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialog->inTransition());
    // A second press during the transition; the counts below must stay at one.
    dialog->slot(1).dispatchButtonEvent();
    // The waits bracket the half second: nothing by 450 ms, the signal by 550 ms. The further
    // second shows that the ignored press sends no late signal.
    wait(450);
    EXPECT_EQ(selected, 0);
    wait(100);
    EXPECT_EQ(selected, 1);
    wait(1000);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog->parent(), nullptr) << "the board has gone";
}

TEST_F(ProfilesDialogTest, DismissingClosesWithoutAChoiceAndTapsWhileSlidingAreIgnored) {
    open();
    // The backdrop closes the board without picking a row, so selected has to stay at zero even
    // after the slide has ended.
    dialog->backdrop()->dispatchButtonEvent();
    EXPECT_EQ(closed, 1);
    dialog->backdrop()->dispatchButtonEvent();
    EXPECT_EQ(closed, 1) << "a tap while it slides out is ignored";
    wait(1500);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(ProfilesDialogTest, DeletingEveryRowLeavesTheBoardOpenWithThreeNewGames) {
    open();
    // This shared pointer keeps the record alive after its slot is emptied, so it can be compared
    // with the current save below.
    const auto record = game::GameModel::gameSaves->slot1;
    game::GameModel::setCurrentSave(record);
    int deleted = 0;
    dialog->slot(1).saveDeleted.add(stage.get(), [&deleted] { ++deleted; });
    // Deleting takes two presses: the first only switches the row to confirm and cancel, the
    // second removes the save.
    dialog->slot(1).deleteButton()->dispatchButtonEvent();
    dialog->slot(1).confirmButton()->dispatchButtonEvent();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(dialog->slot(1).saveData(), nullptr);
    EXPECT_EQ(game::GameModel::gameSaves->slot1, nullptr);
    EXPECT_EQ(game::GameModel::currentSave(), record) << "a deleted slot stays current";
    EXPECT_FALSE(dialog->inTransition());
    EXPECT_EQ(closed, 0);
    // Slots 2 and 3 were empty from the start, so removing slot 1 empties the whole board.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(
            names(dialog->slot(number).focusButtons()),
            (std::vector<std::string>{"newNormal" + std::to_string(number), "newInsane" + std::to_string(number)}));
    }
}

TEST_F(ProfilesDialogTest, ALockedInsaneOfferDoesNothingAndTheNormalOneStartsAGame) {
    open(false);
    ProfileButton& empty = dialog->slot(2);
    // The hint exists only while the insane game is locked; with the unlock its pointer is null,
    // as the last test checks. The assertion guards the dereference below.
    ASSERT_NE(empty.insaneHint(), nullptr);
    EXPECT_TRUE(empty.insaneHint()->visible());
    empty.newInsaneGameButton()->dispatchButtonEvent();
    EXPECT_EQ(empty.saveData(), nullptr);
    EXPECT_EQ(closed, 0);

    empty.newGameButton()->dispatchButtonEvent();
    ASSERT_NE(empty.saveData(), nullptr);
    EXPECT_FALSE(empty.saveData()->insaneMode);
    // The row, the model's slot and the current save must all hold the same record, not equal
    // copies.
    EXPECT_EQ(game::GameModel::gameSaves->slot2, empty.saveData());
    EXPECT_EQ(game::GameModel::currentSave(), empty.saveData());
    // The row redraws itself for the new save, without being opened again.
    EXPECT_EQ(empty.wavesText().text(), "WAVES: 0/20");
    EXPECT_EQ(closed, 1);
}

TEST_F(ProfilesDialogTest, AnOpenInsaneOfferMakesAnInsaneSlot) {
    open(true);
    ProfileButton& empty = dialog->slot(3);
    EXPECT_EQ(empty.insaneHint(), nullptr);
    empty.newInsaneGameButton()->dispatchButtonEvent();
    ASSERT_NE(empty.saveData(), nullptr);
    EXPECT_TRUE(empty.saveData()->insaneMode);
    EXPECT_EQ(game::GameModel::gameSaves->slot3, empty.saveData());
}

}  // namespace

}  // namespace screens::test
