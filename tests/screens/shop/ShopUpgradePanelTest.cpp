/*
 * Drives the shop's upgrade panel on a stage through layout, wheel, taps, drags, focus moves and
 * one purchase, and reads the results from its strips, cards and the game model. The tests get
 * their panel from open(), which lays it out at a fixed size, and keep it in a shared member so
 * that TearDown can destroy it. Expected scroll offsets are zero or negative, since a strip
 * scrolls down by moving its content up. State that outlives the panel, such as the big picture
 * flag, has to be put back after the test.
 */
#include "screens/shop/cards/ShopUpgradePanel.h"

#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "screens/shop/ShopCardsFixture.h"

namespace screens::test {
namespace {

class ShopUpgradePanelTest : public ShopCardsFixture {
protected:
    void TearDown() override {
        // Null when a test never opened a panel. The purchase test clears the pointer after its
        // own destroy and then opens another, so this meets only the panel that is still alive.
        if (panel) {
            panel->destroy();
        }
        // The flag is static and would otherwise carry the wider rows into whatever test runs
        // next.
        game::GameInputs::bigPictureMode = false;
        ShopCardsFixture::TearDown();
    }
    // Replaces the member without destroying what it held, so a test that opens twice must destroy
    // the first panel itself. The big picture flag has to be set before this call.
    ShopUpgradePanel& open() {
        panel = engine::make<ShopUpgradePanel>();
        stage->addChild(panel);
        panel->setPosition(40, 60);
        panel->setSize(WIDTH - 200, HEIGHT - 120);
        panel->update();
        return *panel;
    }
    /// Row lengths of a strip's grid, top to bottom.
    static std::vector<int> rows(const ScrollingCardStrip& strip) {
        // A new row starts whenever a card's y differs from that of the card before it, so cards
        // at y 0, 0, 0, 170, 170 give {3, 2}. This needs the cards in row order and exactly equal
        // y within a row. The first card must not stand at -1, or back() would be called on an
        // empty vector. An empty strip gives an empty list.
        std::vector<int> lengths;
        double y = -1;
        for (const auto& card : strip.cards()) {
            if (card->y() != y) {
                lengths.push_back(0);
                y = card->y();
            }
            ++lengths.back();
        }
        return lengths;
    }
    int halfHit() const { return hearth::DeviceUtils::hitSize() / 2; }

    std::shared_ptr<ShopUpgradePanel> panel;
};

TEST_F(ShopUpgradePanelTest, TheTabsLayTheirCardsOutInRows) {
    ShopUpgradePanel& shop = open();
    EXPECT_EQ(rows(*shop.unitStrip()), (std::vector<int>{4, 4, 4, 3}));
    EXPECT_EQ(rows(*shop.heroStrip()), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(rows(*shop.supportStrip()), (std::vector<int>{3, 3}));
    // The Zidova Ved lies below the hero cards, as wide as the strip.
    const auto& axe = *shop.goldenAxeCard();
    EXPECT_GT(axe.y(), shop.heroStrip()->cards().back()->y());
    EXPECT_EQ(axe.viewWidth(), shop.heroStrip()->viewWidth());
    // A second layout builds no second set of cards.
    shop.setSize(WIDTH - 200, HEIGHT - 120);
    // One child besides the 15 cards counted above; a second set of cards would add 15 more.
    EXPECT_EQ(shop.unitStrip()->content().numChildren(), 16);
    EXPECT_EQ(shop.currentTab(), shop.unitsButton().get());
    EXPECT_TRUE(shop.unitStrip()->visible());
    EXPECT_FALSE(shop.heroStrip()->visible());
}

TEST_F(ShopUpgradePanelTest, BigPictureModeWidensTheRowsAndPutsTheAxeBesideTheNinthCard) {
    game::GameInputs::bigPictureMode = true;
    ShopUpgradePanel& shop = open();
    EXPECT_EQ(rows(*shop.unitStrip()), (std::vector<int>{5, 5, 5}));
    // The same nine cards as in the narrow layout, but the ninth now stands alone in its row,
    // which leaves the columns from the second on free for the axe.
    EXPECT_EQ(rows(*shop.heroStrip()), (std::vector<int>{4, 4, 1}));
    const auto& cards = shop.heroStrip()->cards();
    EXPECT_EQ(shop.goldenAxeCard()->x(), cards[1]->x());
    EXPECT_EQ(shop.goldenAxeCard()->y(), cards.back()->y() - 1);
}

TEST_F(ShopUpgradePanelTest, TheWheelMovesTheUnitAndHeroCardsByHalfATouchTarget) {
    ShopUpgradePanel& shop = open();
    // This stays bound to the unit strip's content after the tab changes, so the later check can
    // prove that the hidden unit strip did not move either.
    engine::Sprite& units = shop.unitStrip()->content();
    shop.wheel(-1);
    EXPECT_EQ(units.y(), -halfHit());
    shop.wheel(1);
    EXPECT_EQ(units.y(), 0);
    shop.wheel(1);
    EXPECT_EQ(units.y(), 0) << "never above the first row";

    shop.setCurrentTab(shop.supportButton().get());
    shop.wheel(-1);
    EXPECT_EQ(shop.supportStrip()->content().y(), 0) << "the wheel leaves the town's cards alone";
    EXPECT_EQ(units.y(), 0);
    // Cards that fit stay at the top whatever the step.
    auto row = engine::make<ScrollingCardStrip>(
        ScrollingCardStrip::Items{item("townHealth"), item("townPet"), item("townDrunk")}, 3);
    // This strip hangs on the stage and not on the panel, so the test has to destroy it itself.
    stage->addChild(row);
    row->setSize(900, 700);
    // The content must be shorter than the view by more than three touch targets, otherwise a
    // scroll might rightly move it and the check below would prove nothing.
    ASSERT_LT(row->contentHeight() + 3 * hearth::DeviceUtils::hitSize(), row->viewHeight());
    shop.scrollStrip(*row, halfHit());
    EXPECT_EQ(row->content().y(), 0);
    row->destroy();

    // The panel is already open when the device changes, so the wheel's direction has to follow
    // the device at the moment of the turn. The turn of 1 that moved the cards back up before now
    // moves them down.
    screen("Mac OS X 14");
    shop.setCurrentTab(shop.heroButton().get());
    shop.wheel(1);
    EXPECT_EQ(shop.heroStrip()->content().y(), -halfHit()) << "a Mac turns the wheel the other way";
}

TEST_F(ShopUpgradePanelTest, ATapOnACardReportsItAndADragScrollsWithoutReporting) {
    ShopUpgradePanel& shop = open();
    std::vector<ShopCard*> tapped;
    // The listener is tied to the panel and writes to a local vector, so it must not fire after
    // this test's body ends.
    shop.cardClicked.add(panel.get(), [&tapped](ShopCard* card) { tapped.push_back(card); });
    ShopCard& archer = *shop.unitStrip()->cards().front();
    tap(archer);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), &archer);
    EXPECT_TRUE(archer.isSelected());

    drag(archer, -200);
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_FALSE(archer.isSelected()) << "a drag takes the glow away";
    // Gives the movement time to settle before the offset is read; only its sign is checked, not
    // the distance.
    wait(1500);
    EXPECT_LT(shop.unitStrip()->content().y(), 0);

    // A press on a locked card still reports it, without the glow.
    shop.unitStrip()->content().setY(0);
    // The scroller has a position of its own, so it goes back to the start together with the
    // content before the next tap.
    shop.unitStrip()->scroller().setPosition(0, 0);
    ShopCard* healer = nullptr;
    for (const auto& card : shop.unitStrip()->cards()) {
        if (card->type() == "healer") {
            healer = card.get();
        }
    }
    // Stops here when there is no healer, since the lines below dereference it, and makes sure
    // that the card is locked in this game state.
    ASSERT_TRUE(healer && healer->isLocked());
    tap(*healer);
    EXPECT_EQ(tapped.back(), healer);
    EXPECT_FALSE(healer->isSelected());
}

TEST_F(ShopUpgradePanelTest, TheZidovaVedCostsFiveThousandOnceAndADragOnItBuysNothing) {
    ShopUpgradePanel& shop = open();
    shop.setCurrentTab(shop.heroButton().get());
    ShopCardGoldenAxe& axe = *shop.goldenAxeCard();
    // A step far beyond the strip's length, to bring the axe below the hero cards into reach of
    // the drag.
    shop.heroStrip()->scrollBy(10000);
    wait(50);

    // One gold short of the price: the button event must change neither the ownership nor the
    // purse.
    game::GameModel::setGold(4999);
    EXPECT_FALSE(axe.goldLook());
    axe.purchaseButton()->dispatchButtonEvent();
    EXPECT_FALSE(game::GameModel::isGoldenAxeEnabled());
    EXPECT_EQ(game::GameModel::gold(), 4999);

    game::GameModel::setGold(5000);
    // Exactly the price is enough. Nothing is called on the panel in between, so the gold look has
    // to follow the model.
    EXPECT_TRUE(axe.goldLook());
    drag(*axe.purchaseButton(), 30);
    EXPECT_FALSE(game::GameModel::isGoldenAxeEnabled()) << "a drag is no purchase";
    EXPECT_EQ(game::GameModel::gold(), 5000);
    // Keys after the drag still buy.
    axe.purchaseButton()->dispatchButtonEvent();
    EXPECT_TRUE(game::GameModel::isGoldenAxeEnabled());
    EXPECT_EQ(game::GameModel::gold(), 0);
    EXPECT_TRUE(axe.isSoldOut());
    EXPECT_FALSE(axe.goldLook());

    game::GameModel::setGold(9000);
    axe.purchaseButton()->dispatchButtonEvent();
    EXPECT_EQ(game::GameModel::gold(), 9000) << "nothing is paid for twice";
    EXPECT_FALSE(axe.goldLook());

    // With the first panel gone before the relaunch, the new one can learn of the purchase only
    // from the model.
    panel->destroy();
    panel = nullptr;
    relaunch();
    EXPECT_TRUE(game::GameModel::isGoldenAxeEnabled());
    EXPECT_TRUE(open().goldenAxeCard()->isSoldOut());
}

TEST_F(ShopUpgradePanelTest, FocusMovingDownPastTheMiddleScrollsARowButMovesAlongARowDoNot) {
    ShopUpgradePanel& shop = open();
    const auto& cards = shop.unitStrip()->cards();
    // A row step is the card's height plus a tenth as a whole number: a height of 200 gives 220.
    const double step = engine::toInt(cards.front()->viewHeight() * 1.1);
    // Sets the focus and then sends the move notice by hand, so each case picks its own direction
    // without depending on how the focus manager would choose a neighbour.
    auto moveTo = [](const std::string& direction, ShopCard& card) {
        hearth::FocusManager::setFocus(&card);
        hearth::FocusManager::focusMoved().dispatch(direction, &card);
    };
    // The third row starts below the middle of the stage.
    ASSERT_GT(cards[8]->getBounds(nullptr).y, HEIGHT / 2.0);
    // With four cards to a row, index 7 ends the second row and index 8 begins the third. The
    // focus thus lands below the middle, yet a move to the right must not scroll.
    hearth::FocusManager::setFocus(cards[7].get());
    moveTo("right", *cards[8]);
    EXPECT_EQ(shop.unitStrip()->content().y(), 0);
    // Index 4 begins the second row, so index 8 is the card straight below it: the same target as
    // before, reached this time by a move that scrolls.
    hearth::FocusManager::setFocus(cards[4].get());
    moveTo("down", *cards[8]);
    EXPECT_EQ(shop.unitStrip()->content().y(), -step);
    moveTo("up", *cards[0]);
    EXPECT_EQ(shop.unitStrip()->content().y(), 0);
}

TEST_F(ShopUpgradePanelTest, TheFocusListHoldsTheTabsTheCardsLastFirstAndOnTheHeroTabTheAxe) {
    ShopUpgradePanel& shop = open();
    hearth::FocusTargets units = shop.focusButtons();
    ASSERT_EQ(units.size(), 3u + 15u);
    // The first entry after the three tabs is the strip's last card. The list holds weak
    // references, hence the lock().
    EXPECT_EQ(units[3].lock(), shop.unitStrip()->cards().back());
    shop.setCurrentTab(shop.heroButton().get());
    hearth::FocusTargets hero = shop.focusButtons();
    ASSERT_EQ(hero.size(), 3u + 9u + 1u);
    EXPECT_EQ(hero.back().lock(), shop.goldenAxeCard()->purchaseButton());
}

}  // namespace
}  // namespace screens::test
