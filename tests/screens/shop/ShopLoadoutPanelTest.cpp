/*
 * Picks and removes party members in the loadout panel and compares the slots on screen with the
 * party in the save and the validity signal. SetUp hires four units, and open() builds a panel
 * that reads the save as it stands, so a test arranges the save before calling it. Each open()
 * destroys the previous panel, so references taken from that one must not be used afterwards.
 * Picks go through taps, which take the touch route, and through clickThumb, which calls the panel
 * directly.
 */
#include "screens/shop/cards/ShopLoadoutPanel.h"

#include "screens/shop/ShopCardsFixture.h"

namespace screens::test {
namespace {

using Party = std::vector<std::string>;

class ShopLoadoutPanelTest : public ShopCardsFixture {
protected:
    void SetUp() override {
        ShopCardsFixture::SetUp();
        // Hired: the three starting followers and the wizard.
        for (const char* type : {"archer", "brawler", "blackMage", "wizard"}) {
            // Both steps are needed: a unit that is unlocked but still at level 0 has a locked
            // thumb.
            game::GameModel::unlockUnit(type);
            item(type)->currentLevel = 1;
        }
    }
    void TearDown() override {
        if (panel) {
            // The panel goes before the base class takes down the stage and the model.
            panel->destroy();
        }
        ShopCardsFixture::TearDown();
    }
    ShopLoadoutPanel& open() {
        if (panel) {
            panel->destroy();
        }
        panel = engine::make<ShopLoadoutPanel>();
        // Connected before the panel is staged and sized, so the first verdict is caught too:
        // opening an empty party records one false.
        panel->loadoutSelected.add(panel.get(), [this](bool valid) { signals.push_back(valid); });
        stage->addChild(panel);
        panel->setPosition(200, 80);
        panel->setSize(700, 560);
        return *panel;
    }
    ShopLoadoutThumb& thumb(const std::string& type) {
        for (const auto& each : panel->thumbList()) {
            if (each->shopItem()->type == type) {
                return *each;
            }
        }
        // A reference cannot stand for a missing thumb, so an unknown type ends the test with its
        // name.
        throw std::runtime_error("no thumb " + type);
    }
    // Walks the slots until slotView returns null and writes a dash for an empty one, so the
    // length of the result is also the number of slots.
    Party slots() const {
        Party shown;
        for (int i = 0; panel->slotView(i); ++i) {
            const auto& type = panel->slotView(i)->type();
            shown.push_back(type ? *type : "-");
        }
        return shown;
    }
    static Party saved() { return save().lastLoadout; }

    std::shared_ptr<ShopLoadoutPanel> panel;
    // Gathers the verdicts of all panels opened in one test, which is why later checks read the
    // last entry.
    std::vector<bool> signals;
};

TEST_F(ShopLoadoutPanelTest, ANewSaveStartsEmptyAndThreeHiredUnitsMakeAParty) {
    ShopLoadoutPanel& party = open();
    EXPECT_EQ(party.thumbList().size(), 15u);
    EXPECT_EQ(party.counterText(), "0/3");
    EXPECT_FALSE(party.isValid());
    EXPECT_EQ(signals, std::vector<bool>{false});

    // The slots keep the order of picking, not the order of the thumbs.
    tap(thumb("archer"));
    party.clickThumb(&thumb("wizard"));
    tap(thumb("brawler"));
    EXPECT_EQ(slots(), (Party{"archer", "wizard", "brawler"}));
    EXPECT_EQ(saved(), (Party{"archer", "wizard", "brawler"}));
    EXPECT_EQ(party.counterText(), "3/3");
    EXPECT_TRUE(party.isValid());
    EXPECT_TRUE(signals.back());

    // A full party takes no more, by touch or by keys.
    party.clickThumb(&thumb("blackMage"));
    tap(thumb("blackMage"));
    EXPECT_EQ(saved(), (Party{"archer", "wizard", "brawler"}));
    EXPECT_FALSE(thumb("blackMage").isSelected());
}

TEST_F(ShopLoadoutPanelTest, UnitsNotYetHiredOrUnlockedCannotBePicked) {
    item("wizard")->currentLevel = 0;
    ShopLoadoutPanel& party = open();
    for (const char* type : {"wizard", "healer", "vuzeDariv"}) {
        EXPECT_TRUE(thumb(type).isLocked()) << type;
        party.clickThumb(&thumb(type));
    }
    EXPECT_EQ(saved(), Party{});
    // Hired in the store view, the wizard is free at the next look.
    item("wizard")->currentLevel = 1;
    // The open panel does not have to be rebuilt: this call reads the levels again and frees the
    // thumb.
    party.checkLocks();
    EXPECT_FALSE(thumb("wizard").isLocked());
}

TEST_F(ShopLoadoutPanelTest, RemovingTheMiddleUnitLeavesAGapThatTheNextPickFills) {
    save().lastLoadout = {"archer", "brawler", "blackMage"};
    ShopLoadoutPanel& party = open();
    EXPECT_TRUE(party.isValid());
    EXPECT_EQ(slots(), (Party{"archer", "brawler", "blackMage"}));
    // Pressing a filled slot empties it in place. The save holds no gaps, so it closes up to two
    // names, and a reopened panel fills its slots from the left.
    party.slotView(1)->dispatchButtonEvent();
    EXPECT_EQ(slots(), (Party{"archer", "-", "blackMage"}));
    EXPECT_EQ(saved(), (Party{"archer", "blackMage"}));
    EXPECT_FALSE(thumb("brawler").isSelected());
    EXPECT_EQ(party.counterText(), "2/3");

    open();
    EXPECT_EQ(slots(), (Party{"archer", "blackMage", "-"}));
    panel->clickThumb(&thumb("wizard"));
    EXPECT_EQ(saved(), (Party{"archer", "blackMage", "wizard"}));
}

TEST_F(ShopLoadoutPanelTest, ASavedPartyThatIsTooLongOrRepeatsAKindShowsWhatFits) {
    // The list is cut to the three slots before it is filtered: archer, archer, nobody. The repeat
    // and the unknown name drop out, which leaves one archer; brawler and wizard stand past the
    // cut and are not moved up.
    save().lastLoadout = {"archer", "archer", "nobody", "brawler", "wizard"};
    ShopLoadoutPanel& party = open();
    EXPECT_EQ(slots(), (Party{"archer", "-", "-"}));
    EXPECT_FALSE(party.isValid());
    party.clickThumb(&thumb("brawler"));
    party.clickThumb(&thumb("wizard"));
    EXPECT_EQ(saved(), (Party{"archer", "brawler", "wizard"}));
    EXPECT_TRUE(party.isValid());
}

TEST_F(ShopLoadoutPanelTest, TheFourthSlotIsSoldOnceAfterTheCampaignForFiftyThousand) {
    ShopLoadoutPanel& before = open();
    EXPECT_FALSE(before.extraUnitSlot()) << "no fourth slot before the campaign is won";

    // The campaign has to be won before the panel is built here, as the offer of the fourth slot
    // is looked for right after opening.
    completeCampaign();
    save().lastLoadout = {"archer", "brawler", "blackMage"};
    ShopLoadoutPanel& party = open();
    ASSERT_TRUE(party.extraUnitSlot());
    hearth::FocusTargets play{stage};
    party.setLeadingFocus(play);

    // One coin short of the price: neither the slot nor the gold may change.
    game::GameModel::setGold(49999);
    party.extraUnitSlot()->dispatchButtonEvent();
    EXPECT_FALSE(save().is4thSlotUnlocked);
    EXPECT_EQ(game::GameModel::gold(), 49999);

    // The exact price is enough and leaves 0. The party that was full at 3/3 is now 3/4, so it
    // turns invalid until a fourth unit is picked.
    game::GameModel::setGold(50000);
    party.extraUnitSlot()->dispatchButtonEvent();
    EXPECT_TRUE(save().is4thSlotUnlocked);
    EXPECT_EQ(game::GameModel::gold(), 0);
    EXPECT_EQ(party.counterText(), "3/4");
    EXPECT_FALSE(party.isValid());
    EXPECT_FALSE(signals.back());
    // The host's controls stay reachable in front of the panel's.
    ASSERT_FALSE(hearth::FocusManager::focusTargets().empty());
    EXPECT_EQ(hearth::FocusManager::focusTargets().front().lock(), stage);
    EXPECT_EQ(party.focusOrder()[3].lock().get(), party.slotView(3));

    // Enough gold for a second purchase, so an unchanged sum shows that the press was refused and
    // not merely unaffordable.
    game::GameModel::setGold(80000);
    party.extraUnitSlot()->dispatchButtonEvent();
    EXPECT_EQ(game::GameModel::gold(), 80000) << "nothing is paid for twice";
    party.clickThumb(&thumb("wizard"));
    EXPECT_TRUE(party.isValid());
    EXPECT_EQ(saved(), (Party{"archer", "brawler", "blackMage", "wizard"}));

    panel->destroy();
    // Cleared so that open() and TearDown do not destroy the same panel again.
    panel = nullptr;
    relaunch();
    for (const char* type : {"archer", "brawler", "blackMage", "wizard"}) {
        // Only the unlocking is repeated by hand; party, fourth slot and gold have to come back
        // from the save file.
        game::GameModel::unlockUnit(type);
    }
    ShopLoadoutPanel& again = open();
    EXPECT_EQ(slots(), (Party{"archer", "brawler", "blackMage", "wizard"}));
    EXPECT_EQ(again.counterText(), "4/4");
    EXPECT_EQ(game::GameModel::gold(), 80000);
    for (const auto& entry : again.focusOrder()) {
        EXPECT_NE(entry.lock(), again.extraUnitSlot()) << "a bought slot is never a focus target";
    }
}

}  // namespace
}  // namespace screens::test
