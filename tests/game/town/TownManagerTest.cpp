#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TownManagerFixture.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/FontRegistry.h"
#include "game/model/ShopItemData.h"
#include "game/town/Powerup.h"
#include "game/town/TextFloaty.h"
#include "game/town/TreasureChest.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/text/GpuText.h"

namespace game::test {
namespace {

/// A pickup that is told when it is done.
class DonePickup final : public Powerup {
public:
    // Gives the pickup a body without a picture, so the view class is ignored.
    void create(ViewClass) override {
        body = Body::create(this);
        body->setSize(10);
    }
    void update() override {}
    void render() override {}
    // Sets the flag by which the manager's update drops a pickup from powerupList.
    void finish() { _isComplete = true; }
};

class TownManagerTest : public TownManagerFixture {
protected:
    // The unit joins the match but none of the town's lists, and it skips the factories, so it is
    // untuned and the test decides where it is listed.
    std::shared_ptr<StandIn> probe(const std::string& kind = "probe") {
        auto unit = engine::make<StandIn>(kind, UnitTypes::FOLLOWER, 1, false);
        game->addEntity(unit);
        return unit;
    }
};

TEST_F(TownManagerTest, ThePlayfieldOfEachMode) {
    const int hit = hearth::DeviceUtils::hitSize();
    // Cut to whole pixels as the expected margins need it: a hit size of 50 would give 62, not
    // 62.5.
    const int m = static_cast<int>(1.25 * hit);
    startMatch("normal");
    // Left of the guilds, under the top houses, short of the lake, above the bottom houses.
    EXPECT_EQ(TownManager::playfield("normal"), (engine::Rect{310, 210, 4000 - 310 - 350, 2000 - 210 - 265}));
    EXPECT_EQ(TownManager::playfield("survival"),
              (engine::Rect{m * 0.5, m * 0.7, static_cast<double>(4000 - m), static_cast<double>(2000 - 2 * m)}));
    EXPECT_EQ(TownManager::playfield("endless"), (engine::Rect{m * 0.5, 25, 4000 - 150, 2000 - 25 - 25}));
    // Asking for the other modes' playfields above has not moved the bounds: these four still give
    // the "normal" one that startMatch set, with 310 + 3340 = 3650 on the right.
    EXPECT_EQ(TownManager::minX(), 310);
    EXPECT_EQ(TownManager::maxX(), 4000 - 350);
    EXPECT_EQ(TownManager::minY(), 210);
    EXPECT_EQ(TownManager::maxY(), 2000 - 265);
}

TEST_F(TownManagerTest, BoundsHoldABodyInsideOrOnlyOffTheLeftEdge) {
    startMatch("normal");
    // Set after startMatch, which writes innerBounds itself.
    TownManager::innerBounds = {100, 50, 500, 300};  // to 600 and 350
    auto unit = probe();
    struct Case {
        double x, y;
        bool leftOnly;
        double fixedX, fixedY;
        bool inside;
    };
    // The body is 20 px wide and high, and its far edge counts: 590 + 20 = 610 passes 600, so x is
    // pulled back to 580, while 580 + 20 = 600 just touches the edge and is inside. With leftOnly,
    // x = 50 still moves to 100, but y = 10 and the body at 700, 400 stay as they are.
    for (const Case& c : {Case{200, 100, false, 200, 100, true}, Case{50, 100, false, 100, 100, false},
                          Case{590, 340, false, 580, 330, false}, Case{580, 330, false, 580, 330, true},
                          Case{50, 10, true, 100, 10, false}, Case{700, 400, true, 700, 400, false},
                          Case{99, 49, false, 100, 50, false}}) {
        unit->body->position(c.x, c.y);
        EXPECT_EQ(TownManager::checkInnerBounds(*unit), c.inside) << c.x << "," << c.y;
        TownManager::fixBounds(*unit, c.leftOnly);
        EXPECT_EQ(unit->body->x, c.fixedX) << c.x << "," << c.y;
        EXPECT_EQ(unit->body->y, c.fixedY) << c.x << "," << c.y;
        // Asked after the fix, so just one row is still out, the leftOnly body with 700 + 20 >
        // 600.
        EXPECT_EQ(TownManager::isOutOnLeft(*unit->body), c.fixedX < 100);
        EXPECT_EQ(TownManager::isOutOnRight(*unit->body), c.fixedX + STAND_IN_SIDE > 600);
    }
}

TEST_F(TownManagerTest, TheTargetListIsRebuiltInPlaceEveryFrame) {
    startMatch("survival");
    // Units keep a pointer to this list as their targets, so update must refill the same object; a
    // new list would leave them aiming at the old one.
    const std::shared_ptr<EntityList> targets = TownManager::allTargets;
    auto first = probe();
    auto second = probe();
    auto zombie = probe();
    auto turret = probe();
    // These followers skip the factory, so the test sets the group that a factory-made unit
    // carries.
    for (const auto& member : {first, second}) {
        TownManager::followers->push_back(member);
        member->group = TownManager::followers;
    }
    TownManager::registerZombie(zombie);
    // The second call must add nothing: the zombie is expected once in the targets below.
    TownManager::registerZombie(zombie);
    TownManager::registerTurret(turret);
    frame();
    EXPECT_EQ(TownManager::allTargets, targets);
    // The order is part of the check: followers, then zombies, then turrets.
    EXPECT_EQ(*targets, (EntityList{first, second, zombie, turret}));

    // A fallen zombomb and a turret gone from the match leave their lists with a word in the trace.
    zombie->health->hit(100);
    // The zombie is dead but still in the match, with 100 damage against 10 hits, while the turret
    // and the second follower are destroyed outright. Both ways out must clear the target list
    // within one frame.
    turret->destroy();
    second->destroy();
    frame();
    EXPECT_EQ(*targets, (EntityList{first}));
    EXPECT_TRUE(TownManager::zombies->empty());
    EXPECT_TRUE(TownManager::turrets->empty());
    EXPECT_TRUE(traced("[TownManager] DEAD ZOMBIES FOUND"));
    EXPECT_TRUE(traced("[TownManager] DEAD TURRET FOUND"));

    // The zombie has already left its list, so this call has to pass without effect. The turret is
    // then taken off at once, with no frame in between.
    TownManager::unregisterZombie(*zombie);
    TownManager::registerTurret(turret);
    TownManager::unregisterTurret(*turret);
    EXPECT_TRUE(TownManager::turrets->empty());
}

TEST_F(TownManagerTest, NothingChangesBeforeTheStartOrAfterTheEnd) {
    startMatch("survival");
    // startMatch has already started the town, so it is ended and set up again to reach the state
    // between init and start.
    TownManager::destroy();
    TownManager::init();
    auto pickup = engine::make<DonePickup>();
    TownManager::powerupList->push_back(pickup);
    pickup->finish();
    TownManager::followers->push_back(probe());
    // The finished pickup and the new follower are both waiting, yet this update may neither drop
    // the one nor target the other. The same call after start does both.
    TownManager::update();
    EXPECT_EQ(TownManager::powerupList->size(), 1U);
    EXPECT_TRUE(TownManager::allTargets->empty());
    TownManager::start();
    TownManager::update();
    EXPECT_TRUE(TownManager::powerupList->empty());
    EXPECT_EQ(TownManager::allTargets->size(), 1U);
}

TEST_F(TownManagerTest, TheEndEmptiesTheListsButKeepsThem) {
    startMatch("survival");
    const auto enemies = TownManager::enemies;
    struct Listener : engine::Object {
        int heard = 0;
        void onUnit() { ++heard; }
    };
    auto listener = engine::make<Listener>();
    TownManager::unitAdded.add(listener.get(), &Listener::onUnit);
    TownManager::addEnemy("goblin");
    TownManager::addFollower("archer");
    EXPECT_EQ(listener->heard, 2);
    auto chest = std::shared_ptr<TreasureChest>(new TreasureChest(0));
    TownManager::addChest(chest);
    // Adding the same chest twice counts it once.
    TownManager::addChest(chest);
    EXPECT_EQ(TownManager::treasureCount(), 1);
    TownManager::destroy();
    // The same list object survives, emptied, so pointers to it taken during the match stay valid.
    EXPECT_EQ(TownManager::enemies, enemies);
    EXPECT_TRUE(enemies->empty());
    EXPECT_TRUE(TownManager::followers->empty());
    EXPECT_EQ(TownManager::treasureCount(), 0);
    EXPECT_EQ(TownManager::buildings, nullptr);
    // destroy also drops the listeners. That is why heard stays at 2 when the imp is added after
    // the new init; a listener that wants the next match must be added again.
    EXPECT_EQ(TownManager::unitAdded.size(), 0U);
    TownManager::init();
    TownManager::addEnemy("imp");
    EXPECT_EQ(listener->heard, 2);
    // The chest is no longer listed, so removing it must do nothing.
    TownManager::removeChest(*chest);
}

TEST_F(TownManagerTest, TheFactoriesListTheirUnitsAndRefuseStrangers) {
    startMatch("normal");
    auto enemy = TownManager::addEnemy("skeleton");
    // Enemies aim at the shared target list and followers at the enemy list. Both are the
    // manager's own lists and not copies, so later arrivals are seen too.
    EXPECT_EQ(enemy->targets, TownManager::allTargets);
    EXPECT_EQ(enemy->group, TownManager::enemies);
    EXPECT_EQ(*TownManager::enemies, (EntityList{enemy}));
    auto follower = TownManager::addFollower("brawler");
    EXPECT_EQ(follower->targets, TownManager::enemies);
    EXPECT_EQ(*TownManager::followers, (EntityList{follower}));
    // Leaving the match leaves the list.
    enemy->destroy();
    EXPECT_TRUE(TownManager::enemies->empty());

    for (const auto& [make, kind] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[] { TownManager::addEnemy("dragon"); }, "dragon"}, {[] { TownManager::addFollower("bard"); }, "bard"}}) {
        try {
            make();
            // Reached only when nothing was thrown; without it a factory that accepts an unknown
            // kind would pass.
            ADD_FAILURE() << kind;
        } catch (const engine::Error& error) {
            EXPECT_EQ(std::string(error.what()), "No unit found for this type: " + kind);
        }
    }
    // A refused kind leaves the lists as they were: the skeleton is already gone and the brawler
    // remains.
    EXPECT_EQ(TownManager::enemies->size(), 0U);
    EXPECT_EQ(TownManager::followers->size(), 1U);
}

TEST_F(TownManagerTest, EachModeTunesItsEnemies) {
    struct Case {
        std::string mode;
        bool insane;
        std::string kind;
        double damage, cooldown, bulletSpeed, range, hits;
        int reward;
        bool ignoreBounds;
    };
    // Both boosts are static, so they are set back to 1 after the loop; TearDown does not do it.
    UnitProps::desktopBulletBoost = 2;
    UnitProps::desktopCooldownBoost = 2;
    for (const Case& c : {
             // The desktop's boosts alone in a normal campaign: twice the shot speed, half the cooldown.
             Case{"normal", false, "goblin", 2, 500, 4, 4, 10, STAND_IN_REWARD, false},
             // An insane goblin throws faster and much harder: 1.5 x 1.5 = 2.25.
             Case{"normal", true, "goblin", 4.5, 150, 4.8, 4, 10, STAND_IN_REWARD, false},
             Case{"normal", true, "skeleton", 3, 500, 4, 4, 11, STAND_IN_REWARD, false},
             Case{"normal", true, "floaterBoss", 3, 500, 4, 4, 13.5, STAND_IN_REWARD, false},
             // Survival: every hit is 1; bosses pay 40 %; skeletons and bosses keep their reach.
             Case{"survival", true, "imp", 1, 500, 5, 6, 10, STAND_IN_REWARD, true},
             Case{"survival", false, "skeleton", 1, 500, 4, 4, 10, STAND_IN_REWARD, true},
             Case{"survival", false, "fireGolem", 1, 500, 4, 4, 3.5, 40, true},
             // The escape run: everyone reaches five times as far.
             Case{"endless", false, "imp2", 2, 1500, 10, 20, 10, STAND_IN_REWARD, false},
             Case{"endless", false, "goblin", 2, 1500, 5, 20, 10, STAND_IN_REWARD, false},
         }) {
        // Set before the enemy is made, because the tuning is applied by addEnemy.
        GameModel::currentSave()->insaneMode = c.insane;
        startMatch(c.mode);
        auto enemy = TownManager::addEnemy(c.kind);
        const std::string what = c.mode + " " + c.kind;
        EXPECT_DOUBLE_EQ(enemy->weapon->physicalDamage, c.damage) << what;
        EXPECT_EQ(enemy->weapon->cooldownTime(), c.cooldown) << what;
        EXPECT_DOUBLE_EQ(enemy->props->bulletSpeed, c.bulletSpeed) << what;
        EXPECT_DOUBLE_EQ(enemy->weapon->bulletRange, c.range) << what;
        EXPECT_DOUBLE_EQ(enemy->health->hits(), c.hits) << what;
        EXPECT_EQ(enemy->props->reward, c.reward) << what;
        EXPECT_EQ(enemy->ignoreBounds, c.ignoreBounds) << what;
        // Each row plays a match of its own, so the town and the game are taken down here before
        // the next startMatch puts a new game in place.
        TownManager::destroy();
        game->stop();
        game->destroy();
        game.reset();
        engine::releaseRetired();
    }
    UnitProps::desktopBulletBoost = 1;
    UnitProps::desktopCooldownBoost = 1;
}

TEST_F(TownManagerTest, SurvivalFieldsEveryFollowerAtTheTopLevelInTheBackRow) {
    startMatch("survival");
    struct Case {
        std::string kind;
        double hits, damage;
    };
    // All of them come in with 10 hits and 2 damage. The blackMage keeps his 2, squidsworth goes
    // up to 3 and the archer down to 1.3, while hits fall for each of them.
    for (const Case& c : {Case{"ninja", 1, 1.8}, Case{"squidsworth", 4, 3}, Case{"archer", 1, 1.3},
                          Case{"blackMage", 1, 2}, Case{"vuzeDariv", 1.05, 2}, Case{"healer", 2, 2}}) {
        auto follower = TownManager::addFollower(c.kind);
        EXPECT_EQ(follower->level, 6) << c.kind;
        EXPECT_DOUBLE_EQ(follower->health->hits(), c.hits) << c.kind;
        EXPECT_DOUBLE_EQ(follower->weapon->physicalDamage, c.damage) << c.kind;
        EXPECT_TRUE(follower->isBackRow) << c.kind;
        // Comparing the two answers checks both directions: the archer's weaponCooldown must be 0
        // and the others' must not be.
        EXPECT_EQ(follower->weaponCooldown == 0, c.kind == "archer") << c.kind;
    }
}

TEST_F(TownManagerTest, EnemiesEnterBeyondTheRightEdgeInTheirLane) {
    startMatch("normal");
    // minY is 210 and maxY 1735 here. Lane 0 therefore starts at 235, lane 2 at 1535, and the
    // middle one at 972.5 - 75 = 897.5, cut to 897.
    const double minY = TownManager::minY();
    const double maxY = TownManager::maxY();
    // Bodies stand on whole pixels.
    const double middle = std::trunc((minY + maxY) / 2 - 75);
    struct Case {
        std::string kind;
        double lane;
        double x, y;  // the least; small enemies scatter right and down from there
        bool scatter;
    };
    // rex enters 400 px further out than the rest. Lane 7 does not exist, so that goblin keeps the
    // height it had, the 123 set below, and scatters down from there.
    for (const Case& c : {Case{"goblin", 0, 4000, minY + 25, true}, Case{"imp", 1, 4000, middle, true},
                          Case{"skeleton", 2, 4000, maxY - 200, true}, Case{"ogre", 1, 4000, middle, false},
                          Case{"rex", 2, 4400, maxY - 200, false}, Case{"goblin", 7, 4000, 123, true}}) {
        for (int tries = 0; tries < 20; ++tries) {
            auto enemy = TownManager::addEnemy(c.kind);
            enemy->body->y = 123;
            TownManager::positionEnemyByLane(*enemy, c.lane);
            if (c.scatter) {
                EXPECT_GE(enemy->body->x, c.x) << c.kind;
                EXPECT_LT(enemy->body->x, c.x + 300) << c.kind;
                EXPECT_GE(enemy->body->y, c.y) << c.kind;
                EXPECT_LT(enemy->body->y, c.y + 150) << c.kind;
            } else {
                EXPECT_EQ(enemy->body->x, c.x) << c.kind;
                EXPECT_EQ(enemy->body->y, c.y) << c.kind;
            }
            enemy->destroy();
        }
    }
    // Without a lane each enemy picks one of the three.
    std::set<double> lanes;
    // If the three lanes are equally likely, 60 picks miss one of them with a chance of about 3 x
    // (2/3)^60, far below one in a billion. The ogre is used because he does not scatter, so his y
    // is exactly that of his lane.
    for (int tries = 0; tries < 60; ++tries) {
        auto ogre = TownManager::addEnemy("ogre");
        TownManager::positionEnemyByLane(*ogre, engine::NaN);
        lanes.insert(ogre->body->y);
        ogre->destroy();
    }
    EXPECT_EQ(lanes, (std::set<double>{minY + 25, middle, maxY - 200}));
}

TEST_F(TownManagerTest, TheRiderOutlivesTheEnemiesHisFallKills) {
    startMatch("normal");
    auto rex = TownManager::addEnemy("rex");
    auto goblin = TownManager::addEnemy("goblin");
    auto imp = TownManager::addEnemy("imp");
    // No frame runs between this call and the checks, so the deaths must come from the call
    // itself.
    TownManager::killEnemies();
    EXPECT_TRUE(goblin->isDead());
    EXPECT_TRUE(imp->isDead());
    EXPECT_FALSE(rex->isDead());
}

TEST_F(TownManagerTest, ASpillIsSplitIntoFewCoins) {
    struct Case {
        int amount;
        std::vector<int> counts;  // 250s, 25s, 5s, 1s
    };
    // A bigger coin is taken only while enough is left for smaller ones. So 1249 gets no 250, but
    // 1250 gets one and leaves 1000 = 39 x 25 + 5 x 5, and 40 is paid as eight 5s without a 25.
    // Zero and negative amounts give no coins.
    for (const Case& c :
         {Case{0, {0, 0, 0, 0}}, Case{-5, {0, 0, 0, 0}}, Case{50, {0, 1, 5, 0}}, Case{1250, {1, 39, 5, 0}},
          Case{1249, {0, 48, 9, 4}}, Case{2500, {6, 39, 5, 0}}, Case{40, {0, 0, 8, 0}}, Case{52, {0, 1, 5, 2}}}) {
        std::vector<int> counts(4, 0);
        int sum = 0;
        for (const int value : TownManager::coinValues(c.amount)) {
            sum += value;
            // Any value other than 250, 25 or 5 falls into the last count, so it is the sum below
            // that catches a coin of some other worth.
            ++counts[value == 250 ? 0 : value == 25 ? 1 : value == 5 ? 2 : 3];
        }
        EXPECT_EQ(counts, c.counts) << c.amount;
        EXPECT_EQ(sum, std::max(c.amount, 0)) << c.amount;
    }
}

TEST_F(TownManagerTest, AwayFromTheHeroAndOffTheCameraStayInsideThePlayfield) {
    startMatch("survival");
    // Repeated so that a place picked at random gets many chances to fall outside. Only staying
    // inside the bounds is checked, not the distance from the hero or the camera.
    for (int tries = 0; tries < 20; ++tries) {
        auto unit = probe();
        TownManager::positionAwayFromPlayer(*unit);
        EXPECT_TRUE(TownManager::checkInnerBounds(*unit));
        TownManager::positionEnemyOffCamera(*unit);
        EXPECT_TRUE(TownManager::checkInnerBounds(*unit));
        unit->destroy();
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(TownManagerTest, AFloatingTextRisesFadesAndGoesInItsSixtyFirstFrame) {
    // Letters of 10 px on a 12 px line, drawn from no page.
    hearth::GpuText::init(nullptr);
    // The font knows just the codes 43, 49 and 53, which are "+", "1" and "5": all that the texts
    // "+5" and "+1" below need.
    engine::FontRegistry::add(hearth::GpuText::REGULAR_FONT,
                              std::make_shared<engine::BitmapFont>(engine::BitmapFont::parse(R"(<?xml version="1.0"?>
<font><info face="Blocks" size="10"/><common lineHeight="12" base="10" scaleW="32" scaleH="16" pages="0"/>
<chars>
<char id="43" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
<char id="49" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
<char id="53" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
</chars></font>)",
                                                                                             "blocks.fnt")),
                              {});
    // Without a match nothing shows.
    TownManager::floatText(500, 400, "+5");
    startMatch("normal");
    TownManager::floatText(500, 400, "+5", 0x6FDAF9, false);
    // The count of one also shows that the call before the match left nothing behind. It is an
    // ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(game->entities().size(), 1U);
    auto floaty = std::dynamic_pointer_cast<TextFloaty>(game->entities().front());
    ASSERT_NE(floaty, nullptr);
    EXPECT_EQ(floaty->color, 0x6FDAF9U);
    // The given point is the middle of the text's bottom edge: x is moved left by half the width,
    // and the body ends at y = 400.
    EXPECT_DOUBLE_EQ(floaty->body->x, 500 - floaty->view->width() * 0.5);
    EXPECT_DOUBLE_EQ(floaty->body->y + floaty->body->height, 400);
    const double start = floaty->body->y;
    for (int i = 1; i <= 60; ++i) {
        frame();
        ASSERT_FALSE(floaty->isDestroyed()) << i;
    }
    // After 60 frames it has climbed 29 steps of 1 % of its height, 0.29 of it in all, and not one
    // step for each frame.
    EXPECT_NEAR(floaty->body->y, start - 29 * floaty->body->height * 0.01, 1e-9);
    frame();
    EXPECT_TRUE(floaty->isDestroyed());
    EXPECT_TRUE(game->entities().empty());
    // A pause holds it where it is.
    TownManager::floatText(500, 400, "+1");
    // frame still advances the clock by 17 ms, so an age of 0 shows that the text goes by the
    // match and not by wall time.
    game->pause(true);
    frame();
    EXPECT_EQ(std::dynamic_pointer_cast<TextFloaty>(game->entities().front())->age, 0);
    // The registered font and the GpuText setup are shared state that the fixture's TearDown does
    // not clear.
    engine::FontRegistry::clear();
    hearth::GpuText::reset();
}

}  // namespace
}  // namespace game::test
