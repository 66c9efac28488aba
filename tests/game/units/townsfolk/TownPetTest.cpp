// The town pet: which pickup it runs for at each level, what it takes when it touches a drop, when it lets go,
// and how it moves when the hero falls or it is still outside the town.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/model/GameMode.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/model/UnitTypes.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Pickups.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/townsfolk/Dirivid.h"

namespace game::test {
namespace {

constexpr int MAX_LEVEL = 3;
constexpr double OLD = 1000;  // game ms: old enough to be fetched

// The pickup list, the catalogue and the enemy and follower lists are shared statics, so what a
// test changes there has to be put back for the next one.
class TownPetTest : public FoesFixture {
protected:
    void SetUp() override {
        FoesFixture::SetUp();
        ShopItemData::loadXml();
        // The fixture's hero was made before the catalogue was read: he walks at the plain pace.
        hero->speedUpgrades = 0;
        TownManager::powerupList = std::make_shared<PowerupList>();
    }

    void TearDown() override {
        if (pet) {
            pet->destroy();
            pet.reset();
        }
        TownManager::powerupList.reset();
        // Back to level 0, or a hero built later in the campaign would bring a pet along without
        // the test asking for one.
        ShopItemData::getItem(ShopItemType::TOWN_PET)->currentLevel = 0;
        FoesFixture::TearDown();
    }

    /// A pet of that level standing at (x, y), the hero at (1000, 500).
    Dirivid& makePet(int level, double x = 1000, double y = 500) {
        // The pet is constructed from the hero alone, so its level has to be in the catalogue
        // before it is made.
        ShopItemData::getItem(ShopItemType::TOWN_PET)->currentLevel = level;
        pet = engine::make<Dirivid>(hero);
        pet->body->position(x, y);
        game->addEntity(pet);
        return *pet;
    }

    /// A pickup centred `dx` unit sizes right of the pet's middle, lying there `age` ms, newest last in the list.
    template <class Kind>
    std::shared_ptr<Kind> drop(double dx, double dy = 0, double age = OLD) {
        auto pickup = engine::make<Kind>();
        const double u = Game::unitSize();
        // position() takes the top-left corner, so half the pickup's size is subtracted to bring
        // its middle to the wanted point. The offset is measured from the pet, which therefore has
        // to exist before anything is dropped.
        pickup->body->position(pet->body->midX() + dx * u - pickup->body->halfWidth,
                               pet->body->midY() + dy * u - pickup->body->halfHeight);
        pickup->age = age;
        TownManager::powerupList->push_back(pickup);
        return pickup;
    }

    // The share is cut down to whole hits, so a result between two hits counts as the lower one.
    void heroAt(double share) { hero->health->setHits(static_cast<int>(HERO_HITS * share)); }

    std::shared_ptr<Dirivid> pet;
};

TEST_F(TownPetTest, BelowItsTopLevelItRunsForCoinsOnly) {
    makePet(1);
    // Four pickups that are not single coins, a sack of coins among them, lie nearer than the coin
    // added later at 6 unit sizes. Distance therefore can't explain the choice; only the kind of
    // pickup can.
    drop<NotePowerup>(1.5);
    drop<BaconPowerup>(1.6);
    drop<FishPowerup>(1.7);
    drop<CoinSacPowerup>(1.8);
    heroAt(0.1);
    pet->chooseTargetPoint();
    EXPECT_FALSE(pet->target()) << "nothing but coins, even with the hero nearly dead";

    const auto coin = drop<CoinPowerup>(6);
    pet->chooseTargetPoint();
    EXPECT_EQ(pet->target(), coin);
}

TEST_F(TownPetTest, ItRunsForTheNearestCoinAndTheNewerOfTwoAsNear) {
    makePet(1);
    const auto far = drop<CoinPowerup>(4);
    // The negative offset puts this coin on the pet's left: 2 unit sizes beat 4 whichever side the
    // coin lies on.
    const auto nearOld = drop<CoinPowerup>(-2);
    pet->chooseTargetPoint();
    EXPECT_EQ(pet->target(), nearOld);

    // Just as near as the old one, but added later, so the tie goes to the end of the list.
    const auto nearNew = drop<CoinPowerup>(2);
    pet->chooseTargetPoint();
    EXPECT_EQ(pet->target(), nearNew);
    (void)far;
}

TEST_F(TownPetTest, ItLeavesWhatItMayNotTakeYet) {
    makePet(MAX_LEVEL);
    // One millisecond too young to be fetched. The next two coins are old enough but are ruled out
    // by their flags: one is already flying, the other can't be attracted yet.
    const auto young = drop<CoinPowerup>(0.5, 0, Dirivid::MIN_AGE - 1);
    const auto flying = drop<CoinPowerup>(1.6);
    flying->isAttracting = true;
    const auto held = drop<CoinPowerup>(0.2);
    held->canAttract = false;
    pet->chooseTargetPoint();
    EXPECT_FALSE(pet->target());
    // Taking by touch has looser rules than choosing a target: the age no longer matters, but
    // canAttract still does.
    pet->attractPowerups();
    EXPECT_FALSE(pet->carries(*held)) << "a chest's coin in its burst is not touched";
    EXPECT_TRUE(pet->carries(*young)) << "but whatever it runs over, it takes";
}

TEST_F(TownPetTest, CarryingAlreadyItOnlyTurnsForCoinsNearerThanTheHero) {
    makePet(1, 700, 500);  // 3 unit sizes left of the hero
    const auto carried = drop<CoinPowerup>(0.3);
    pet->attractPowerups();
    ASSERT_EQ(pet->powerupCount, 1);
    // Four unit sizes away while the hero is three away, so bringing home what it carries comes
    // first. The coin at two unit sizes is worth the turn.
    const auto beyondHero = drop<CoinPowerup>(-4);
    pet->chooseTargetPoint();
    EXPECT_FALSE(pet->target());
    const auto nearerThanHero = drop<CoinPowerup>(-2);
    pet->chooseTargetPoint();
    EXPECT_EQ(pet->target(), nearerThanHero);
    (void)carried, (void)beyondHero;
}

TEST_F(TownPetTest, FullyGrownItRushesForTheNewestBaconWhenTheHeroIsLow) {
    struct Case {
        double health;
        bool coinNear;
        const char* expected;  // "coin", "old bacon", "new bacon" or "none"
    };
    // The steps are tried on both sides of their limits: a hero at 0.2 sets off the rush and at
    // 0.21 doesn't, and at 0.81 bacon is no longer wanted at all.
    const Case cases[] = {
        {0.2, true, "new bacon"},    // across the town, past a coin at its feet
        {0.21, true, "coin"},        // not low enough for the rush
        {0.21, false, "old bacon"},  // the last step: the nearest pickup worth having
        {0.81, false, "none"},       // nobody needs bacon
    };
    for (const Case& c : cases) {
        makePet(MAX_LEVEL);
        heroAt(c.health);
        // The older bacon is the nearer one, 3 unit sizes against 9, so the two rules give
        // different answers: the rush takes the newest, the last step the nearest.
        const auto oldBacon = drop<BaconPowerup>(3);
        const auto newBacon = drop<BaconPowerup>(-9);
        const auto coin = c.coinNear ? drop<CoinPowerup>(1.5) : nullptr;
        pet->chooseTargetPoint();
        const auto target = pet->target();
        // Without a coin in the row `coin` is null, so the empty target has to be tested first;
        // otherwise having no target would be reported as "coin".
        const char* got = !target ? "none" : target == coin ? "coin" : target == oldBacon ? "old bacon" : "new bacon";
        EXPECT_STREQ(got, c.expected) << "at " << c.health << " of the hero's health";
        TownManager::powerupList->clear();
        // makePet replaces the pointer in the next round, and TearDown reaches only the pet made
        // last, so each one is destroyed here.
        pet->destroy();
    }
}

TEST_F(TownPetTest, AFollowerLowOnHealthMakesBaconWorthFetching) {
    makePet(MAX_LEVEL);
    const auto bacon = drop<BaconPowerup>(3);
    auto hurt = engine::make<BaseUnit>(UnitTypes::PET);
    hurt->health->assignHits(100);
    TownManager::followers->push_back(hurt);
    // The hero and the follower both have all their hits, so the bacon is left lying.
    pet->chooseTargetPoint();
    EXPECT_FALSE(pet->target());
    // 80 of 100 hits is low enough, although the hero himself still needs nothing.
    hurt->health->setHits(80);
    pet->chooseTargetPoint();
    EXPECT_EQ(pet->target(), bacon);
    // The follower list is static and would otherwise carry this unit into the next test.
    TownManager::followers->clear();
    hurt->destroy();
}

TEST_F(TownPetTest, TouchingOneCoinOfADropTakesTheWholeDrop) {
    makePet(1);
    auto group = std::make_shared<EntityList>();
    std::vector<std::shared_ptr<CoinPowerup>> coins;
    // Only the first coin is within the pet's reach; the other two can be taken only through the
    // group they share.
    for (const double dx : {0.5, 4.0, 8.0}) {
        coins.push_back(drop<CoinPowerup>(dx));
        coins.back()->group = group;
        group->push_back(coins.back());
    }
    // Nearer than two of the coins in the group but not part of it, so it has to stay where it is.
    const auto other = drop<CoinPowerup>(3);
    pet->attractPowerups();
    EXPECT_EQ(pet->powerupCount, 3);
    for (const auto& coin : coins) {
        EXPECT_TRUE(pet->carries(*coin));
        EXPECT_TRUE(coin->isCollected) << "a carried coin no longer blinks out";
    }
    EXPECT_FALSE(pet->carries(*other));

    // Each carried coin trails behind the pet, and one that starts flying to the hero is let go.
    const double before = coins[2]->body->x;
    pet->attractPowerups();
    EXPECT_LT(coins[2]->body->x, before);
    // Letting go of one coin leaves the rest of the drop with the pet: the count falls from 3 to
    // 2.
    coins[1]->isAttracting = true;
    pet->attractPowerups();
    EXPECT_EQ(pet->powerupCount, 2);
    EXPECT_FALSE(pet->carries(*coins[1]));
}

TEST_F(TownPetTest, ItBringsBackATownsfolkDropUntilItRests) {
    makePet(1);
    const auto fish = drop<FishPowerup>(0.4);
    // A coin that a pet of this level would normally run for; it has to be ignored as long as the
    // fish is being brought back.
    drop<CoinPowerup>(2);
    pet->attractPowerups();
    EXPECT_TRUE(pet->carries(*fish));
    EXPECT_TRUE(pet->returnNow);
    EXPECT_FALSE(pet->target());
    frame();
    EXPECT_FALSE(pet->target()) << "it picks no new target while it brings the fish back";
    // Once the fish flies by itself the pet lets it go, and that also ends the forced return.
    fish->isAttracting = true;
    pet->attractPowerups();
    EXPECT_FALSE(pet->returnNow) << "the fish flies the rest of the way";
}

TEST_F(TownPetTest, ItStandsIdleOnceTheHeroFalls) {
    // Eight unit sizes from the hero and with no pickup about, it has a reason to run until he
    // falls.
    makePet(1, 200, 500);
    frame();
    EXPECT_EQ(pet->unitView->currentAnimation(), "run");
    hero->health->setHits(0);
    frame();
    EXPECT_TRUE(pet->isIdle());
}

TEST_F(TownPetTest, OutsideTheTownItComesInLevel) {
    TownManager::innerBounds = {300, 0, 1700, 1000};
    // The bounds begin at x 300, so at 0 it is outside. The hero at y 500 would draw it downwards,
    // yet its vertical speed has to stay 0 until it is inside.
    makePet(1, 0, 100);  // the hero is well below
    frame();
    EXPECT_GT(pet->physics->vx, 0);
    EXPECT_EQ(pet->physics->vy, 0);
    // Moved past the left edge by hand, it starts closing the vertical distance in the very next
    // frame.
    pet->body->x = 400;
    frame();
    EXPECT_GT(pet->physics->vy, 0);
}

TEST_F(TownPetTest, TheHeroBringsHisPetInTheCampaignOnceItIsBought) {
    struct Case {
        const std::string& mode;
        int level;
        bool brought;
    };
    const Case cases[] = {
        {GameMode::NORMAL, 0, false},
        {GameMode::NORMAL, 1, true},
        {GameMode::SURVIVAL, MAX_LEVEL, false},
    };
    for (const Case& c : cases) {
        // The mode and the level are set before the hero is built, because whether he has a pet is
        // checked straight after his construction.
        Game::mode = c.mode;
        ShopItemData::getItem(ShopItemType::TOWN_PET)->currentLevel = c.level;
        auto bard = engine::make<Player>(false);
        ASSERT_EQ(bard->pet != nullptr, c.brought) << c.mode << " at level " << c.level;
        if (bard->pet) {
            EXPECT_EQ(bard->pet->player(), bard);
            // Exactly one entry: the hero adds his pet to the match himself, and does so once.
            EXPECT_EQ(std::ranges::count(game->entities(), bard->pet), 1) << "in the match";
            bard->pet->destroy();
        }
        bard->destroy();
    }
    // The mode is static, and the last row leaves it on survival.
    Game::mode = GameMode::NORMAL;
}

}  // namespace
}  // namespace game::test
