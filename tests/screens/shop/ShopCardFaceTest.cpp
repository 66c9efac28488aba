/*
 * Builds shop cards, star bars and stat panels and reads back what they show after a change of
 * level, lock or side. Whole cards come from the card helper and share the model's shop items, so
 * a test changes the model and then calls a card method that looks at it again. Star bars and stat
 * panels are built on their own and fed values directly. Doors and flips need time, so those tests
 * read the state right after the call, let frames pass with wait, and read it once more.
 */
#include "screens/shop/cards/ShopCard.h"

#include <chrono>

#include "engine/display/text/TextField.h"
#include "game/model/UnitProps.h"
#include "screens/shop/ShopCardsFixture.h"
#include "screens/shop/cards/ShopCardHeroStats.h"
#include "screens/shop/cards/ShopCardStats.h"
#include "screens/shop/cards/StarBar.h"

namespace screens::test {
namespace {

using Stars = std::vector<std::string>;

/// The text field showing `words` somewhere inside `in`, or null.
engine::TextField* findText(const engine::DisplayObjectContainer& in, const std::string& words) {
    // Depth first in child order, so the first field whose whole text equals the words wins; a
    // field that merely contains them does not count. The pointer is borrowed from the tree and
    // must not outlive the field.
    for (const auto& child : in.children()) {
        if (auto* text = dynamic_cast<engine::TextField*>(child.get()); text && text->text() == words) {
            return text;
        }
        if (auto* inner = dynamic_cast<engine::DisplayObjectContainer*>(child.get())) {
            if (auto* found = findText(*inner, words)) {
                return found;
            }
        }
    }
    return nullptr;
}

class ShopCardFaceTest : public ShopCardsFixture {
protected:
    // The item must exist in the model, so this works only after the fixture's SetUp has parsed
    // the data. The card is on the stage before it gets its width.
    std::shared_ptr<ShopCard> card(const std::string& type) {
        auto made = engine::make<ShopCard>(item(type));
        stage->addChild(made);
        made->setSize(300, 0);
        return made;
    }
};

TEST_F(ShopCardFaceTest, StarsShowBoughtLevelsTheNextOneAndARedBonusStar) {
    struct Case {
        int levels;
        bool highlight, bonus, campaignWon;
        int level;
        Stars expected;
    };
    const std::string off = "star_disabled", on = "star_enabled", next = "star_next", red = "star_next_red";
    // At level 2 of 5, two stars are on and the rest off. With highlight the star after the bought
    // ones becomes the next one: at level 0 that is the first. With bonus the last star is left
    // out until the campaign is won, so level 4 gives four names and then a red fifth. That red
    // star shows with or without highlight, and turns into an ordinary lit one at level 5.
    const Case cases[] = {
        {5, true, false, false, 0, {next, off, off, off, off}},
        {5, false, false, false, 2, {on, on, off, off, off}},
        {5, true, true, false, 4, {on, on, on, on}},
        {5, true, true, true, 4, {on, on, on, on, red}},
        {5, false, true, true, 1, {on, off, off, off, red}},
        {5, true, true, true, 5, {on, on, on, on, on}},
    };
    for (const Case& c : cases) {
        auto bar = engine::make<StarBar>(c.levels, c.highlight, c.bonus, c.campaignWon);
        bar->setLevel(c.level);
        EXPECT_EQ(bar->starNames(), c.expected) << "level " << c.level << (c.bonus ? " with bonus" : "");
    }
}

TEST_F(ShopCardFaceTest, LockedUnitsHideBehindADoorThatNamesTheirWave) {
    auto healer = card("healer");
    ASSERT_TRUE(healer->isLocked());
    EXPECT_TRUE(healer->isDoorClosed());
    EXPECT_EQ(healer->doorSignNumber(), 4);
    EXPECT_FALSE(healer->doorPulsing());
    EXPECT_EQ(card("engineer")->doorSignNumber(), 16);
    EXPECT_EQ(card("stormKnight")->doorSignNumber(), 18);

    // An item without a door counts as opened from the start, with no unlock or open call before
    // it.
    auto speed = card("speed");
    EXPECT_FALSE(speed->hasDoor());
    EXPECT_FALSE(speed->isLocked());
    EXPECT_TRUE(speed->isOpened());
}

TEST_F(ShopCardFaceTest, AnUnlockedDoorPulsesThenSlidesAwayAndAnOpenedUnitLosesItAtTheNextCheck) {
    auto healer = card("healer");
    game::GameModel::unlockUnit("healer");
    // Unlocking changes the model alone; the card learns of it through this check. The door then
    // pulses but stays shut until openDoor is called.
    healer->checkDoorLock();
    EXPECT_TRUE(healer->doorPulsing());
    EXPECT_TRUE(healer->isDoorClosed());
    bool opened = false;
    healer->openDoor([&opened] { opened = true; });
    // The door stops counting as closed as soon as the slide begins, while the callback and the
    // removal of the door are checked after the wait.
    EXPECT_FALSE(healer->isDoorClosed());
    wait(300);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(healer->hasDoor());

    auto wizard = card("wizard");
    game::GameModel::unlockUnit("wizard");
    game::GameModel::openUnit("wizard");
    // The unit is already marked as opened, so the check itself removes the door, with no slide
    // and no waiting.
    wizard->checkDoorLock();
    EXPECT_FALSE(wizard->hasDoor());
}

TEST_F(ShopCardFaceTest, AFlipTurnsTheCardInTwoHalvesAndLeavesOneFaceUp) {
    auto shown = card("archer");
    shown->flipToBack();
    // The card reports its new side at once; which face is visible is checked after both halves of
    // the turn have had time to run.
    EXPECT_TRUE(shown->showingBack());
    wait(250);
    EXPECT_FALSE(shown->front()->visible());
    EXPECT_TRUE(shown->back()->visible());
    // Exactly 1, because a turn that stopped short would leave the face squeezed.
    EXPECT_EQ(shown->back()->scaleX(), 1);
    shown->flipToFront();
    wait(250);
    EXPECT_TRUE(shown->front()->visible());
    EXPECT_FALSE(shown->back()->visible());
}

TEST_F(ShopCardFaceTest, UnitCellsMultiplyTheAttackOfKindsThatStrikeMoreThanOnce) {
    auto stats = engine::make<ShopCardStats>();
    stats->setSize(400, 100);
    // One-entry lists with level 1 give each unit a single known damage and health, so the
    // expected cells follow from the arguments.
    auto unit = [](const std::string& type, double damage, double health) {
        game::UnitProps props;
        props.type = type;
        props.damageUpgrades = std::vector<double>{damage};
        props.healthUpgrades = std::vector<double>{health};
        props.currentLevel = 1;
        props.rangeText = "Short";
        return props;
    };
    // The first argument is the current level, the second the next. The cells are health, range
    // and attack in that order. A brawler's damage counts three times: 10 shows as 30 and 12 as
    // 36.
    stats->updateData(unit("brawler", 10, 50), unit("brawler", 12, 50));
    ASSERT_EQ(stats->cells().size(), 3u);
    EXPECT_EQ(stats->cells()[0].current, "50");
    EXPECT_EQ(stats->cells()[0].next, "") << "an unchanged value shows once";
    EXPECT_EQ(stats->cells()[1].current, "SHORT");
    EXPECT_EQ(stats->cells()[2].current, "30");
    EXPECT_EQ(stats->cells()[2].next, "36");
    // The factor here is 1.5: 5 gives 7.5, and 6 gives 9 without a decimal part.
    stats->updateData(unit("engineer", 5, 40), unit("engineer", 6, 45));
    EXPECT_EQ(stats->cells()[2].current, "7.5");
    EXPECT_EQ(stats->cells()[2].next, "9");
    EXPECT_EQ(stats->cells()[0].next, "45");

    // The longest range word keeps to one line in its cell, also in a narrow panel as on a phone.
    auto narrow = engine::make<ShopCardStats>();
    narrow->setSize(300, 100);
    auto medium = unit("healer", 1, 6);
    medium.rangeText = "Medium";
    narrow->updateData(medium, medium);
    // The search uses capitals because the cell shows the range text in upper case.
    engine::TextField* range = findText(*narrow, "MEDIUM");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->lineCount(), 1);
}

TEST_F(ShopCardFaceTest, BuffsReadAsWholePercentagesCutTowardZero) {
    EXPECT_EQ(ShopCardHeroStats::displayValue("defenceBuff", 0.25), 25);
    EXPECT_EQ(ShopCardHeroStats::displayValue("defenceBuff", 0.5), 50);
    // A speed or attack buff is a factor, so 1 is taken off before the value becomes a percentage.
    // In floating point 1.2 - 1 falls just below 0.2, which makes 19.99... and is cut to 19;
    // rounding would give 20. A defence buff is already a fraction and is only multiplied.
    EXPECT_EQ(ShopCardHeroStats::displayValue("speedBuff", 1.2), 19);
    EXPECT_EQ(ShopCardHeroStats::displayValue("attackBuff", 1.5), 50);
    EXPECT_EQ(ShopCardHeroStats::displayValue("speed", 7), 7);

    auto defence = item("defenceBuff");
    auto line = engine::make<ShopCardHeroStats>(defence);
    line->setSize(400, 100);
    // While the values differ, the current one ends in a dash and the unit follows the next one.
    // When they are equal, the current text takes the unit and the next text is empty.
    line->updateData(0.25, 0.5);
    EXPECT_EQ(line->currentText(), "25-");
    EXPECT_EQ(line->nextText(), "50" + defence->statsUnit);
    line->updateData(0.5, 0.5);
    EXPECT_EQ(line->currentText(), "50" + defence->statsUnit);
    EXPECT_EQ(line->nextText(), "");

    // A level told in words keeps to one line, also in a narrow panel as on a phone.
    auto friends = item("townFriends");
    friends->currentLevel = 1;
    auto words = engine::make<ShopCardHeroStats>(friends);
    words->setSize(300, 100);
    words->updateData(45, 35);
    engine::TextField* told = findText(*words, words->currentText());
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->lineCount(), 1) << words->currentText();
}

TEST_F(ShopCardFaceTest, LevelsPastTheDataShowTheLastEntryAndReadNothingBeyond) {
    for (const auto& each : game::GameModel::allShopItems) {
        auto shown = card(each->type);
        // Well past every list: prices, texts and unit records.
        each->currentLevel = each->numLevels + 3;
        game::GameModel::setGold(1);
        shown->back()->showDetails();
        EXPECT_EQ(shown->front()->priceText(), "SOLD OUT") << each->type;
        EXPECT_FALSE(shown->back()->buyButton()->enabled()) << each->type;
        // The event is sent straight to the disabled button, past any touch handling; the
        // unchanged level shows that nothing was bought.
        shown->back()->buyButton()->dispatchButtonEvent();
        EXPECT_EQ(each->currentLevel, each->numLevels + 3) << each->type;
        if (each->upgradeText && !each->upgradeText->empty()) {
            EXPECT_EQ(shown->back()->detailsPanel()->heroStats()->currentText(), "Maxed Out!") << each->type;
        }
        shown->destroy();
    }
}

}  // namespace
}  // namespace screens::test
