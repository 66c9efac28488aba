#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/model/EnemyTypes.h"
#include "game/model/GameModel.h"
#include "game/model/UnitTypes.h"
#include "game/modes/SurvivalManager.h"
#include "game/town/HeroFixture.h"
#include "game/town/Pickups.h"
#include "game/town/StandIn.h"
#include "game/town/TownManager.h"
#include "hearth/Delay.h"

namespace game::test {
namespace {

/// What came onto the field, and at which second of the run.
struct Arrival {
    std::string kind;
    double time;
};

// Turns the arrival signals into one log in order of time. Followers are logged under a single
// name whatever their kind, so tests can count them together.
struct FieldWatcher : engine::Object {
    std::vector<Arrival> arrivals;
    void onUnit(const std::shared_ptr<BaseUnit>& unit) {
        const auto& standIn = static_cast<const StandIn&>(*unit);
        arrivals.push_back({unit->type == UnitTypes::FOLLOWER ? "follower" : standIn.kind, SurvivalManager::time()});
    }
    void onBacon(const std::shared_ptr<BaconPowerup>&) { arrivals.push_back({"bacon", SurvivalManager::time()}); }
};

const std::set<std::string> WEAK = {"goblin0", "imp", "goblin"};
const std::set<std::string> MEDIUM = {"goblin2", "imp2"};
const std::set<std::string> STRONG = {"beholder2", "skeleton", "beholder", "skeleton2"};
const std::set<std::string> BOSSES = {"ogre", "fireGolem"};

class SurvivalManagerTest : public HeroTest {
protected:
    // Arrival times can be no finer than a frame, 0.1 s, which is why the tests allow a beat a
    // window of 0.2 s.
    static constexpr double STEP = 100;  // game ms a frame

    void SetUp() override {
        HeroTest::SetUp();
        savedFollowers = standInFollowers();
        // Copied before the loop below overwrites the makers in place; TearDown writes this copy
        // back.
        savedEnemies = TownManager::enemyKinds();
        for (auto& [kind, entry] : TownManager::enemyKinds()) {
            const bool boss = BOSSES.contains(kind);
            // The lambda keeps its own copies of kind and boss, since it is called long after this
            // loop has ended.
            entry.make = [kind, boss]() -> std::shared_ptr<BaseUnit> {
                return engine::make<StandIn>(kind, UnitTypes::ENEMY, 1, boss);
            };
        }
        Game::mode = "survival";
        TownManager::start();
        watcher = engine::make<FieldWatcher>();
        // Hooked up before a test calls SurvivalManager::start, because the opening foes arrive
        // inside that call, before any frame has run.
        TownManager::unitAdded.add(watcher.get(), &FieldWatcher::onUnit);
        SurvivalManager::baconAdded.add(watcher.get(), &FieldWatcher::onBacon);
        standAt(10 * UNIT, 5 * UNIT);
    }

    void TearDown() override {
        SurvivalManager::destroy();
        SurvivalManager::baconAdded.removeOwner(watcher.get());
        TownManager::followerKinds() = savedFollowers;
        TownManager::enemyKinds() = savedEnemies;
        GameModel::match = {};
        HeroTest::TearDown();
        Game::mode = "normal";
    }

    /// One frame of the match as the director runs survival.
    void step() {
        // The clock moves first so that the delayed calls, such as the one bringing the first
        // followers, are measured against the new time. The director updates after the town.
        clock->advance(engine::Ms{STEP});
        engine::timers().update(clock->now());
        game->tick();
        TownManager::update();
        SurvivalManager::update();
        engine::releaseRetired();
    }

    /// The foe dies and leaves the field, as its death state ends it.
    static void fall(Entity& enemy) {
        enemy.health->hit(1000);
        enemy.destroy();
    }

    /// On until the run has lasted `seconds`; with `clearField` every foe falls each frame, so no cap holds.
    void runTo(double seconds, bool clearField = false) {
        // The small tolerance counts a time that rounding left a hair short as reached; otherwise
        // one more 0.1 s frame would run. The loop ends only if the run's clock moves, so it must
        // not be used once the hero has fallen.
        while (SurvivalManager::time() < seconds - 1e-9) {
            if (clearField) {
                // Walks a copy, because a falling foe leaves the live list. Clearing comes before
                // the step, so foes that arrive in the last frame are still standing on return.
                for (const auto& enemy : EntityList(*TownManager::enemies)) {
                    fall(*enemy);
                }
            }
            step();
        }
    }

    // Keeps the order of the log, so front() is the earliest arrival of these kinds.
    std::vector<double> timesOf(const std::set<std::string>& kinds) const {
        std::vector<double> times;
        for (const Arrival& arrival : watcher->arrivals) {
            if (kinds.contains(arrival.kind)) {
                times.push_back(arrival.time);
            }
        }
        return times;
    }

    // The span includes `from` but not `to`. Order and repeats are kept, so two ogres at once read
    // as {"ogre", "ogre"}.
    std::vector<std::string> bossesIn(double from, double to) const {
        std::vector<std::string> kinds;
        for (const Arrival& arrival : watcher->arrivals) {
            if (BOSSES.contains(arrival.kind) && arrival.time >= from && arrival.time < to) {
                kinds.push_back(arrival.kind);
            }
        }
        return kinds;
    }

    std::shared_ptr<FieldWatcher> watcher;
    std::map<std::string, TownManager::FollowerKind> savedFollowers;
    std::map<std::string, TownManager::EnemyKind> savedEnemies;
};

TEST_F(SurvivalManagerTest, TheRunOpensWithThreeFoesAndTwoFollowersSoonAfter) {
    SurvivalManager::start();
    // No frame has run yet: the three foes come from start itself, while the followers come by a
    // delay of about 2 s.
    ASSERT_EQ(watcher->arrivals.size(), 3U);
    EXPECT_TRUE(WEAK.contains(watcher->arrivals[0].kind));
    EXPECT_TRUE(WEAK.contains(watcher->arrivals[1].kind));
    EXPECT_TRUE(MEDIUM.contains(watcher->arrivals[2].kind));
    runTo(1.9);
    EXPECT_TRUE(timesOf({"follower"}).empty());
    runTo(2.1);
    EXPECT_EQ(timesOf({"follower"}).size(), 2U);
    EXPECT_EQ(TownManager::followers->size(), 2U);
}

TEST_F(SurvivalManagerTest, EachBeatFirstComesJustAfterItsInterval) {
    SurvivalManager::start();
    // Drops the opening foes, whose time would otherwise stand as the first of the weak and medium
    // beats.
    watcher->arrivals.clear();
    runTo(91, true);
    struct Beat {
        std::set<std::string> kinds;
        double first;
    };
    // The two followers of the start come in game time, before the first second of the beat.
    const Beat beats[] = {{WEAK, 6}, {MEDIUM, 20}, {STRONG, 35}, {{"bacon"}, 83}, {BOSSES, 90}};
    for (const Beat& beat : beats) {
        const std::vector<double> times = timesOf(beat.kinds);
        ASSERT_FALSE(times.empty()) << *beat.kinds.begin();
        // A beat of 6 s must first show in the range from 6 to 6.2, two frames wide; the lower
        // bound forgives rounding.
        EXPECT_GE(times.front(), beat.first - 1e-6) << *beat.kinds.begin();
        EXPECT_LT(times.front(), beat.first + 0.2) << *beat.kinds.begin();
    }
    const std::vector<double> followers = timesOf({"follower"});
    ASSERT_GE(followers.size(), 3U);
    // Index 2 skips the two followers of the start, so this is the first one brought by the 30 s
    // beat.
    EXPECT_GT(followers[2], 30);
    EXPECT_LT(followers[2], 30.2);
    EXPECT_EQ(SurvivalManager::currentLevel(), 1);
}

TEST_F(SurvivalManagerTest, AFullFieldHoldsBackOnlyTheWeakAndMedium) {
    SurvivalManager::start();
    // Twelve more foes make fifteen.
    for (int i = 0; i < 12; ++i) {
        TownManager::addEnemy(EnemyTypes::GOBLIN);
    }
    watcher->arrivals.clear();
    // Nothing is cleared here. By the end 15 foes, 2 strong ones and a boss make 18, below the
    // raised cap of 20, yet no weak foe comes because the regular foes rest after a boss.
    runTo(91);
    EXPECT_TRUE(timesOf(WEAK).empty());
    EXPECT_TRUE(timesOf(MEDIUM).empty());
    EXPECT_EQ(timesOf(STRONG).size(), 2U);  // after 35 s and 70 s
    EXPECT_EQ(timesOf({"bacon"}).size(), 1U);
    EXPECT_EQ(bossesIn(0, 91).size(), 1U);
    // Two from the start and one each at about 30, 60 and 90 s make five.
    EXPECT_GE(timesOf({"follower"}).size(), 5U);
    EXPECT_EQ(SurvivalManager::baseEnemyCap(), 20);
}

TEST_F(SurvivalManagerTest, AfterABossTheRegularFoesRestWhileBaconAndTheMeterGoOn) {
    SurvivalManager::start();
    // Ends on the frame just past 90 s, so the boss is already logged and the clear below removes
    // it.
    runTo(90.05, true);
    ASSERT_EQ(SurvivalManager::currentLevel(), 1);
    watcher->arrivals.clear();
    runTo(110, true);
    for (const Arrival& arrival : watcher->arrivals) {
        EXPECT_EQ(arrival.kind, "bacon") << arrival.time;
    }
    // The meter starts anew at the boss: 20 s of the next 90 is about 0.22. The tolerance of 0.01
    // stands for 0.9 s.
    EXPECT_NEAR(SurvivalManager::bossProgress(), 20.0 / 90, 0.01);
    runTo(111, true);
    EXPECT_FALSE(timesOf(WEAK).empty());
}

TEST_F(SurvivalManagerTest, SixBossesComeInTurnAndQuickenEveryBeat) {
    SurvivalManager::start();
    runTo(545, true);
    struct Summon {
        double at;
        std::vector<std::string> kinds;
    };
    // The golem is made before the ogre when both come. Each boss comes in the first frame of its second.
    const Summon summons[] = {{90, {"ogre"}},
                              {180, {"fireGolem"}},
                              {270, {"fireGolem", "ogre"}},
                              {360, {"ogre", "ogre"}},
                              {450, {"fireGolem", "fireGolem"}},
                              {540, {"fireGolem", "ogre", "fireGolem", "ogre"}}};
    for (const Summon& summon : summons) {
        // Comparing whole vectors checks kinds, order and number together.
        EXPECT_EQ(bossesIn(summon.at, summon.at + 1), summon.kinds) << summon.at;
    }
    // The level counts summons, not bosses: twelve bosses came in these six summons.
    EXPECT_EQ(SurvivalManager::currentLevel(), 6);
    EXPECT_EQ(SurvivalManager::baseEnemyCap(), 40);
    // One second less for each summon: 20 - 6 = 14 here, and 35 - 6 = 29 for the strong beat.
    EXPECT_EQ(SurvivalManager::mediumInterval(), 14);
    EXPECT_EQ(SurvivalManager::strongInterval(), 29);
    // The tenth weak summon came long ago and set the weak beat to 5; each boss since shortened it, to 3 at most.
    EXPECT_EQ(SurvivalManager::weakInterval(), 3);
    EXPECT_EQ(SurvivalManager::strongPool().size(), 4U);
}

TEST_F(SurvivalManagerTest, TheTenthWeakSummonSetsTheWeakBeatEvenWhenBossesQuickenedIt) {
    SurvivalManager::start();
    // Foes crowd the field from the start, so the weak summons wait until bosses have shortened their beat.
    std::vector<std::shared_ptr<BaseUnit>> crowd;
    for (int i = 0; i < 40; ++i) {
        // With the three opening foes this makes 43, above even the cap of 40 that six summons
        // give.
        crowd.push_back(TownManager::addEnemy(EnemyTypes::GOBLIN));
    }
    runTo(362);
    ASSERT_EQ(SurvivalManager::currentLevel(), 4);
    ASSERT_EQ(SurvivalManager::weakCount(), 0);
    // Four summons would bring the beat from 6 to 2, but it stops at 3.
    EXPECT_EQ(SurvivalManager::weakInterval(), 3);
    for (const auto& foe : crowd) {
        fall(*foe);
    }
    // Stops short of the fifth boss at 450 s, which would shorten the beat again and hide the
    // value set by the tenth summon.
    runTo(449, true);
    ASSERT_GE(SurvivalManager::weakCount(), 10);
    // Goes up from 3 to 5: the tenth summon sets the value outright instead of keeping the shorter
    // one.
    EXPECT_EQ(SurvivalManager::weakInterval(), 5);
}

TEST_F(SurvivalManagerTest, TheHerosFallStopsTheClockAndTheMeter) {
    SurvivalManager::start();
    runTo(45, true);
    hero->health->hit(1000);
    const double time = SurvivalManager::time();
    const double progress = SurvivalManager::bossProgress();
    const std::size_t arrived = watcher->arrivals.size();
    // Counts frames instead of using runTo, whose loop would never end on a stopped clock. A
    // thousand frames are 100 s, longer than the 90 s boss beat, so a running meter would show.
    for (int i = 0; i < 1000; ++i) {
        step();
    }
    EXPECT_EQ(SurvivalManager::time(), time);
    EXPECT_EQ(SurvivalManager::bossProgress(), progress);
    EXPECT_EQ(watcher->arrivals.size(), arrived);
    EXPECT_EQ(GameModel::match.survivalTime, time);
}

TEST_F(SurvivalManagerTest, BaconHealsOneHitAndIsPointedAt) {
    SurvivalManager::start();
    // The first bacon falls due at 83 s, and two frames more are allowed for it.
    runTo(83.2, true);
    ASSERT_EQ(SurvivalManager::baconCount(), 1);
    const auto found = std::find_if(game->entities().begin(), game->entities().end(), [](const auto& entity) {
        return dynamic_cast<const BaconPowerup*>(entity.get()) != nullptr;
    });
    ASSERT_NE(found, game->entities().end());
    const auto& bacon = static_cast<const BaconPowerup&>(**found);
    // A plain value of 1 with no percentage heals one hit, not a share of the hero's health.
    EXPECT_EQ(bacon.value, 1);
    EXPECT_FALSE(bacon.usePercentage);
    EXPECT_TRUE(TownManager::checkInnerBounds(bacon));
}

}  // namespace
}  // namespace game::test
