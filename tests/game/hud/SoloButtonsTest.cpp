// The solo panel: a button is full only when the notes reach its cost and its kind is allowed, only a full
// button's press reaches the director, the counters show what the match has, and the stun press needs a charge
// that the match also allows, so that a refused stun keeps it.

#include "game/hud/SoloButtons.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/hud/GemCounter.h"
#include "game/hud/SoloButton.h"
#include "game/hud/StunSoloButton.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/town/TownManager.h"
#include "hearth/locale/Strings.h"

namespace game::test {
namespace {

class SoloButtonsTest : public HudFixture {
protected:
    std::shared_ptr<SoloButtons> build(const std::string& mode = "normal") {
        auto panel = engine::make<SoloButtons>(100.0);
        panel->setSize(WIDTH, HEIGHT);
        panel->setMode(mode);
        stage->mainRoot().addChild(panel);
        return panel;
    }
    // The costs are read from the built buttons, so the tests follow the shipped data instead of
    // repeating its numbers.
    static double cardCost(const SoloButtons& panel) { return panel.unit1->gem()->minNotes(); }
    static double powerCost(const SoloButtons& panel) { return panel.attack->gem()->minNotes(); }
};

TEST_F(SoloButtonsTest, AButtonIsFullOnlyWithItsCostAndItsKindAllowed) {
    auto panel = build();
    const double cost = powerCost(*panel);
    ASSERT_GT(cost, 0);
    const struct {
        double notes;
        bool powerAllowed;
        bool full;
    } cases[] = {
        {cost, true, true},
        {cost - 0.1, true, false},
        {cost * 3, false, false},
        {0, true, false},
    };
    // Exactly the cost is enough and 0.1 less is not, while three times the cost does not outweigh
    // a forbidden kind.
    for (const auto& c : cases) {
        panel->setNoteCount(c.notes);
        panel->setEnablePowerSolos(c.powerAllowed);
        // checkButtons brings the buttons in line with the note count and the allowed kinds, so it
        // has to run before their state is read.
        panel->checkButtons();
        EXPECT_EQ(panel->attack->isFull(), c.full) << c.notes << " " << c.powerAllowed;
        EXPECT_EQ(panel->attack->overlayShown(), !c.full);
        EXPECT_EQ(panel->attack->gem()->notesEnabled(), c.full);
        // The log is emptied in each round, so its size tells whether this one press was passed
        // on.
        solos.asked.clear();
        // Power solos go by index: 0 is attack, 1 speed and 2 defence. The call takes the path of
        // keys and pads, which has to refuse an empty button by itself because no touch is
        // involved.
        panel->pressPowerSolo(0);
        EXPECT_EQ(solos.asked.size(), c.full ? 1u : 0u) << c.notes << " " << c.powerAllowed;
    }
}

TEST_F(SoloButtonsTest, PressesGoToTheDirectorOnlyWhereTheModeAndThePanelAllow) {
    auto panel = build();
    // 999 notes cover the cost of the buttons pressed here, so only the mode and the switches
    // decide what gets through.
    panel->setNoteCount(999);
    panel->checkButtons();
    panel->pressPowerSolo(1);
    panel->pressSummonSolo(0);
    panel->pressSummonSolo(3);  // a party of three has no fourth card
    EXPECT_EQ(solos.asked, (std::vector<std::string>{"power speed", "summon " + panel->unit1->followerType()}));

    panel->setEnableSummonSolos(false);
    panel->checkButtons();
    EXPECT_FALSE(panel->unit1->isFull()) << "a forbidden kind shows its buttons empty";
    // The notes still suffice and power solos are still allowed, so the touchable switch alone can
    // refuse this press. The log keeps its two earlier entries.
    panel->setTouchable(false);
    panel->pressPowerSolo(0);
    EXPECT_EQ(solos.asked.size(), 2u) << "the tutorial's switch stops keys and pads too";

    // The requests are shared by all panels, so the log is emptied before the next two are built
    // and then collects from both. Of the three presses below only survival's power solo passes:
    // survival has no summons, and endless takes no power solo either.
    solos.asked.clear();
    auto survival = build("survival");
    survival->setNoteCount(999);
    survival->checkButtons();
    survival->pressSummonSolo(0);
    survival->pressPowerSolo(2);
    auto endless = build("endless");
    endless->setNoteCount(999);
    endless->checkButtons();
    endless->pressPowerSolo(0);
    EXPECT_EQ(solos.asked, (std::vector<std::string>{"power defence"}));
    EXPECT_FALSE(survival->unit1->visible());
    EXPECT_FALSE(endless->bottomLayer().visible());
}

TEST_F(SoloButtonsTest, ACardOfAKindTheTownCannotRaiseStaysEmpty) {
    auto panel = build();
    auto& kinds = TownManager::followerKinds();
    const std::string type = panel->unit1->followerType();
    const auto kind = kinds.find(type);
    ASSERT_NE(kind, kinds.end());
    // The entry is copied before the erase, which invalidates the iterator.
    const auto saved = *kind;
    kinds.erase(kind);
    panel->setNoteCount(999);
    panel->checkButtons();
    EXPECT_FALSE(panel->unit1->isFull());
    panel->pressSummonSolo(0);
    EXPECT_TRUE(solos.asked.empty()) << "a summon of that kind would fail when the solo ends";
    // The table is shared by the whole game, so the kind must go back or later tests would miss
    // it. The checks above are EXPECTs, which carry on after a failure and so cannot skip this
    // line.
    kinds.insert(saved);
    panel->checkButtons();
    EXPECT_TRUE(panel->unit1->isFull());
}

TEST_F(SoloButtonsTest, TheTutorialLightsTheAttackSoloAlone) {
    auto panel = build();
    panel->highlightAttackSolo = true;
    // With no notes at all every button would be empty, so a full attack button can only come from
    // the highlight.
    panel->setNoteCount(0);
    panel->checkButtons();
    EXPECT_TRUE(panel->attack->isFull());
    EXPECT_FALSE(panel->speed->isFull());
    EXPECT_FALSE(panel->unit1->isFull());
}

TEST_F(SoloButtonsTest, TheFillShowsHowMuchOfTheCostIsMissingAndChangesAreSignalled) {
    auto panel = build();
    int changes = 0;
    auto owner = engine::make<engine::Object>();
    panel->attack->enableChanged.add(owner.get(), [&changes] { ++changes; });
    // A quarter of the cost leaves three quarters missing, so the overlay covers 0.75 of the
    // button's height and the free part grows as notes come in.
    panel->setNoteCount(powerCost(*panel) / 4);
    panel->checkButtons();
    const double height = panel->attack->buttonHeight();
    EXPECT_NEAR(panel->attack->overlay().height(), 0.75 * height, 0.5);
    EXPECT_NEAR(panel->attack->overlay().y() + panel->attack->overlay().height(), height, 0.5) << "from the bottom";
    EXPECT_EQ(changes, 0);
    panel->setNoteCount(powerCost(*panel));
    panel->checkButtons();
    // The second check finds the button already full and signals nothing. Only a change between
    // full and empty counts, which is why the quarter fill above gave no signal.
    panel->checkButtons();
    EXPECT_EQ(changes, 1);
    panel->setNoteCount(0);
    panel->checkButtons();
    EXPECT_EQ(changes, 2);
}

TEST_F(SoloButtonsTest, TheCountersShowWholeNotesGoldAndTheWave) {
    auto panel = build();
    EXPECT_EQ(panel->waveText().text(), hearth::getString("WAVE") + " 1") << "before the first update";
    const struct {
        double notes;
        const char* shown;
    } notes[] = {{7, "007"}, {42, "042"}, {998.6, "998"}, {1500, "999"}};
    // The count is cut to whole notes, not rounded, so 998.6 shows 998 and a button just short of
    // its cost is not announced too early. It is padded to three digits and stops at 999.
    for (const auto& c : notes) {
        panel->setNoteCount(c.notes);
        EXPECT_EQ(panel->noteText().text(), c.shown);
    }
    // This builds on the loop's last case, which leaves the count at 1500.
    panel->checkButtons();
    EXPECT_TRUE(panel->unit1->isFull()) << "1500 notes fill as 999 do";
    const struct {
        int gold;
        const char* shown;
    } gold[] = {{7, "00007"}, {1234, "01234"}, {9999, "09999"}, {123456, "123456"}};
    // Gold is padded to five digits but has no upper limit in the text: 9999 gets one zero, and
    // 123456 keeps all six digits.
    for (const auto& c : gold) {
        panel->setGoldCount(c.gold);
        EXPECT_EQ(panel->coinText().text(), c.shown);
    }
    // The index counts from 0 and the text from 1, so index 4 reads as wave 5. An index of -1 is
    // shown as the first wave instead of as 0.
    panel->setWaveIndex(-1);
    EXPECT_EQ(panel->waveText().text(), hearth::getString("WAVE") + " 1");
    panel->setWaveIndex(4);
    EXPECT_EQ(panel->waveText().text(), hearth::getString("WAVE") + " 5");
}

TEST_F(SoloButtonsTest, AFullPartyGreysItsCount) {
    auto panel = build();
    // Reaching the limit already counts as full. The count is static, so setting it to 0 below
    // also clears it for whatever runs next.
    GameModel::followerCount = static_cast<unsigned>(GameModel::maxFollowers());
    panel->checkButtons();
    EXPECT_EQ(panel->followerCountText().color(), 0xAAAAAAu);
    GameModel::followerCount = 0;
    panel->checkButtons();
    EXPECT_EQ(panel->followerCountText().color(), Colors::NOTE_BLUE);
}

TEST_F(SoloButtonsTest, ATouchPressesAFullButtonAndATouchThatStraysDoesNot) {
    auto panel = build();
    panel->setNoteCount(999);
    panel->checkButtons();
    const engine::Rect card = panel->unit2->getBounds(nullptr);
    const double x = card.x + card.width / 2;
    const double y = card.y + card.height / 2;
    touch(engine::TouchPhase::Began, x, y);
    EXPECT_TRUE(panel->mouseDownImage().visible());
    touch(engine::TouchPhase::Ended, x, y);
    EXPECT_FALSE(panel->mouseDownImage().visible());
    EXPECT_EQ(solos.asked, (std::vector<std::string>{"summon " + panel->unit2->followerType()}));

    touch(engine::TouchPhase::Began, x, y);
    // The finger goes 200 above the card's top before it lifts. The log was not emptied, so a size
    // of 1 means that only the first touch was passed on.
    touch(engine::TouchPhase::Moved, x, card.y - 200);
    touch(engine::TouchPhase::Ended, x, card.y - 200);
    EXPECT_EQ(solos.asked.size(), 1u);
}

class StunButtonTest : public SoloButtonsTest {
protected:
    // Sets the combo and lets 20 ms pass, longer than the 10 ms a full combo needs to charge the
    // button, so isFull can be read straight after the call.
    void combo(int value) {
        GameModel::setKillCombo(value);
        wait(20);
    }
};

TEST_F(StunButtonTest, AFullComboChargesTheButtonAtOnceWithABurst) {
    auto panel = build();
    StunSoloButton& stun = *panel->stunButton;
    combo(3);
    wait(800);
    EXPECT_FALSE(stun.isFull());
    // After 800 ms the picture has settled: 3 of 5 kills leave 2 / 5 = 0.4 of the height empty.
    EXPECT_NEAR(stun.emptyHeight(), 0.4 * stun.maxBgHeight(), 1);
    // The combo of 3 may have brought bursts of its own, so the later counts are taken relative to
    // this one.
    const int bursts = stun.burstCount();
    combo(4);
    combo(5);
    EXPECT_EQ(stun.burstCount(), bursts + 2);
    EXPECT_TRUE(stun.isFull()) << "10 ms after the fifth kill";
    combo(5);
    EXPECT_EQ(stun.burstCount(), bursts + 2) << "the same combo changes nothing";
    combo(0);
    EXPECT_FALSE(stun.isFull()) << "cleared at once";
    EXPECT_GT(stun.emptyHeight(), 0) << "and drains over 0.7 s";
    // Only 20 of the 700 ms have passed, so the picture is still between full and empty although
    // the state has already changed. Code that needs to know whether a stun is ready must ask the
    // state, not the height.
    EXPECT_LT(stun.emptyHeight(), stun.maxBgHeight());
    EXPECT_EQ(stun.burstCount(), bursts + 2) << "no burst on the way down";
    wait(800);
    EXPECT_NEAR(stun.emptyHeight(), stun.maxBgHeight(), 0.5);
}

TEST_F(StunButtonTest, ARefusedStunKeepsTheChargeForLater) {
    auto panel = build();
    StunSoloButton& stun = *panel->stunButton;
    combo(5);
    ASSERT_TRUE(stun.isFull());
    panel->setEnableStunSolo(false);
    // isFull tells that the combo was reached, isCharged that the match allows the stun as well.
    // Forbidding it changes only the second.
    EXPECT_FALSE(stun.isCharged());
    EXPECT_TRUE(stun.overlay().visible());
    // The key's path and the tap's path are both tried, since either could use up the charge
    // without a stun being played.
    panel->pressStunSolo();
    stun.activateSolo();  // a tap on the charged picture while the hero solos
    EXPECT_TRUE(solos.asked.empty());
    EXPECT_TRUE(stun.isFull()) << "the combo stays at five, so a lost charge would be lost for the match";

    panel->setEnableStunSolo(true);
    panel->pressStunSolo();
    EXPECT_EQ(solos.asked, (std::vector<std::string>{"stun"}));
    // A granted stun spends the charge while the combo still stands at five, so the next press
    // asks for nothing.
    EXPECT_FALSE(stun.isCharged());
    panel->pressStunSolo();
    EXPECT_EQ(solos.asked.size(), 1u) << "it charges again only when the combo comes back to five";
}

}  // namespace
}  // namespace game::test
