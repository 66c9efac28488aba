/*
 * Buys upgrades through the back of a shop card and checks what follows in the model, the saves,
 * the analytics and on both sides of the card. Gold is set first, then a card is made for an item,
 * and its buy button is pressed by dispatching the button's event. Items are shared with the
 * model, so a purchase shows in the item the test already holds.
 */
#include "screens/shop/cards/ShopCard.h"

#include "game/core/Sounds.h"
#include "game/model/SaveData.h"
#include "screens/shop/ShopCardsFixture.h"

namespace screens::test {
namespace {

class ShopCardBackTest : public ShopCardsFixture {
protected:
    std::shared_ptr<ShopCard> card(const std::string& type) {
        auto made = engine::make<ShopCard>(item(type));
        stage->addChild(made);
        // Sized after it has joined the stage.
        made->setSize(300, 0);
        return made;
    }
    int saves() const { return game::GameModel::gameSaves->saveCount; }
};

// An engine object, so it can be the listener of a signal; one counter is used per signal.
struct Counter : engine::Object {
    int count = 0;
    void hit() { ++count; }
};

TEST_F(ShopCardBackTest, GoldThatMeetsThePriceBuysOneLevelAndPaysOnce) {
    auto archer = item("archer");
    const int cost = engine::toInt(archer->upgradeCost());
    const int level = archer->currentLevel;
    // Exactly the price, which checks that equal gold is enough and that nothing is left
    // afterwards.
    game::GameModel::setGold(cost);
    auto shown = card("archer");
    ShopCardBack& back = *shown->back();
    ASSERT_TRUE(back.buyButton()->enabled());
    EXPECT_EQ(back.buyTexture(), "card_upgrade_confirm");
    EXPECT_EQ(back.buyText(), std::to_string(cost) + " G");

    auto purchases = engine::make<Counter>();
    auto golds = engine::make<Counter>();
    game::GameModel::upgradePurchased.add(purchases.get(), &Counter::hit);
    // Connected after setGold(), so the count covers the purchase alone.
    game::GameModel::goldChanged.add(golds.get(), &Counter::hit);
    const int savesBefore = saves();
    back.buyButton()->dispatchButtonEvent();

    EXPECT_EQ(archer->currentLevel, level + 1);
    EXPECT_EQ(game::GameModel::gold(), 0);
    EXPECT_EQ(save().purchasesByType().at("archer"), level + 1);
    EXPECT_EQ(saves() - savesBefore, 2) << "once for the purchase, once after the gold";
    EXPECT_EQ(purchases->count, 1);
    EXPECT_EQ(golds->count, 1);
    // The new price shows at once, out of reach now.
    EXPECT_FALSE(back.buyButton()->enabled());
    EXPECT_EQ(back.buyTexture(), "card_upgrade_poor");
    // Front and back must agree on the new price after the purchase.
    EXPECT_EQ(shown->front()->priceText(), back.buyText());
    EXPECT_FALSE(shown->front()->priceAffordable());

    // A second press with no gold left buys nothing.
    int refused = 0;
    back.buyFailed.add(purchases.get(), [&refused] { ++refused; });
    // dispatchButtonEvent() gets through although the button is disabled, so the refusal has to
    // come from the purchase itself, which reports it through `buyFailed`.
    back.buyButton()->dispatchButtonEvent();
    EXPECT_EQ(archer->currentLevel, level + 1);
    EXPECT_EQ(purchases->count, 1);
    EXPECT_EQ(refused, 1);
}

TEST_F(ShopCardBackTest, OneGoldShortShowsThePriceAndRefusesUntilTheGoldArrives) {
    auto speed = item("speed");
    const int cost = engine::toInt(speed->upgradeCost());
    // One below the price, the closest amount that must still be refused.
    game::GameModel::setGold(cost - 1);
    auto shown = card("speed");
    ShopCardBack& back = *shown->back();
    EXPECT_FALSE(back.buyButton()->enabled());
    EXPECT_EQ(back.buyTexture(), "card_upgrade_poor");
    EXPECT_EQ(back.buyText(), std::to_string(cost) + " G");
    EXPECT_FALSE(shown->front()->priceAffordable());
    back.buyButton()->dispatchButtonEvent();
    EXPECT_EQ(speed->currentLevel, 0);
    EXPECT_EQ(game::GameModel::gold(), cost - 1);

    // The open card follows the change of gold; it is not made again.
    game::GameModel::setGold(cost);
    EXPECT_TRUE(back.buyButton()->enabled());
    EXPECT_TRUE(shown->front()->priceAffordable());
}

TEST_F(ShopCardBackTest, EveryLevelThatGoldCanBuyIsBoughtThenTheCardIsSoldOutAndKeptAfterALaunch) {
    auto healthy = item("healthy");
    game::GameModel::setGold(1000000);
    auto shown = card("healthy");
    ShopCardBack& back = *shown->back();
    int bought = 0;
    while (back.buyButton()->enabled()) {
        back.buyButton()->dispatchButtonEvent();
        ++bought;
        // Keeps the loop from running on if the button stayed enabled after the last level.
        ASSERT_LE(bought, healthy->numLevels);
    }
    // The last level of an upgrade with a bonus level waits for the end of the campaign.
    EXPECT_EQ(bought, healthy->lockLastLevel ? healthy->numLevels - 1 : healthy->numLevels);
    EXPECT_EQ(back.buyTexture(), "card_upgrade_max");
    EXPECT_EQ(back.buyText(), "SOLD OUT");
    EXPECT_EQ(shown->front()->priceText(), "SOLD OUT");
    EXPECT_FALSE(back.detailsPanel()->nextLevelLabel()->visible());
    // Read before the relaunch, to compare with what comes back from the saves.
    const double gold = game::GameModel::gold();

    shown->destroy();
    relaunch();
    EXPECT_EQ(game::GameModel::gold(), gold);
    // The item is looked up again, so the level comes from the relaunched model and not from the
    // object held before.
    EXPECT_EQ(item("healthy")->currentLevel, bought);
}

TEST_F(ShopCardBackTest, ABonusLevelIsForSaleOnlyAfterTheCampaign) {
    std::shared_ptr<game::ShopItemData> bonus;
    // Takes the first upgrade that has a bonus level, so the test does not depend on a particular
    // name in the store data.
    for (const auto& each : game::GameModel::allShopItems) {
        if (each->lockLastLevel) {
            bonus = each;
            break;
        }
    }
    ASSERT_TRUE(bonus) << "the store data has an upgrade with a bonus level";
    // Leaves the bonus level as the one level not yet bought.
    bonus->currentLevel = bonus->numLevels - 1;
    auto before = card(bonus->type);
    // Before the end of the campaign the bonus star is not shown at all, and the card counts as
    // sold out.
    EXPECT_EQ(before->back()->starBar()->numStars(), bonus->numLevels - 1);
    EXPECT_EQ(before->back()->buyTexture(), "card_upgrade_max");

    completeCampaign();
    game::GameModel::setGold(1000000);
    // A second card is made, since the first was built while the bonus level was locked.
    auto after = card(bonus->type);
    const auto stars = after->back()->starBar()->starNames();
    ASSERT_EQ(static_cast<int>(stars.size()), bonus->numLevels);
    // The bonus star is now shown as the next one to buy, in red; buying it below makes it like
    // the others.
    EXPECT_EQ(stars.back(), "star_next_red");
    EXPECT_EQ(stars.front(), "star_enabled");
    after->back()->buyButton()->dispatchButtonEvent();
    EXPECT_EQ(bonus->currentLevel, bonus->numLevels);
    EXPECT_EQ(after->back()->starBar()->starNames(), std::vector<std::string>(stars.size(), "star_enabled"));
}

TEST_F(ShopCardBackTest, ACagedGuestCannotBeBoughtAndShowsNoForHireBand) {
    auto guest = item("vuzeDariv");
    // A price of -1 stands for "not for sale", so a million gold must not count as enough.
    ASSERT_EQ(guest->upgradeCost(), -1) << "a guest is caged until its rescue";
    game::GameModel::setGold(1000000);
    auto shown = card("vuzeDariv");
    EXPECT_EQ(shown->back()->buyTexture(), "card_upgrade_max");
    EXPECT_EQ(shown->back()->buyText(), "???");
    EXPECT_FALSE(shown->back()->buyButton()->enabled());
    EXPECT_EQ(shown->front()->priceText(), "???");
    EXPECT_FALSE(shown->front()->hasForHireOverlay());
}

TEST_F(ShopCardBackTest, AUnitForHireLosesItsBandAtItsFirstPurchase) {
    auto brawler = item("brawler");
    // Set to zero so that the next purchase is the first, whatever level the item starts with.
    brawler->currentLevel = 0;
    game::GameModel::setGold(1000000);
    auto shown = card("brawler");
    EXPECT_TRUE(shown->front()->hasForHireOverlay());
    shown->back()->buyButton()->dispatchButtonEvent();
    EXPECT_FALSE(shown->front()->hasForHireOverlay());
}

TEST_F(ShopCardBackTest, BuysAlternateTheTwoUpgradeTunesAcrossCards) {
    game::GameModel::setGold(1000000);
    // The index is static and shared by the cards, so purchases in earlier tests may have moved
    // it. From 0 it goes to 1 with the first card and back to 0 with the second.
    ShopCardBack::soloIndex = 0;
    auto first = card("archer");
    auto second = card("speed");
    first->back()->buyButton()->dispatchButtonEvent();
    EXPECT_EQ(ShopCardBack::soloIndex, 1);
    second->back()->buyButton()->dispatchButtonEvent();
    EXPECT_EQ(ShopCardBack::soloIndex, 0);
}

TEST_F(ShopCardBackTest, UnitsAndItemsLogTheirOwnShopEvents) {
    // Recording starts before the purchases, so their events are caught.
    auto analytics = recordAnalytics();
    game::GameModel::setGold(1000000);
    card("archer")->back()->buyButton()->dispatchButtonEvent();
    card("townHealth")->back()->buyButton()->dispatchButtonEvent();
    std::vector<std::string> shop;
    for (const auto& line : analytics->events) {
        // Other events may be recorded along the way; just the upgrade lines are compared.
        if (line.starts_with("shop-Upgrade")) {
            shop.push_back(line);
        }
    }
    EXPECT_EQ(shop, (std::vector<std::string>{"shop-Upgrade-Units type=archer", "shop-Upgrade-Items type=townHealth"}));
}

}  // namespace
}  // namespace screens::test
