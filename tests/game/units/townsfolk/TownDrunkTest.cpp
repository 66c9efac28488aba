// The town drunk's round of the lanes and his puddles: what a puddle does to the enemies who touch it, at each of
// his levels, how long its hold lasts once they step out or fall, and its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/statuseffects/PukePuddleEffect.h"
#include "game/units/townsfolk/TownDrunk.h"
#include "game/units/townsfolk/TownDrunkPukePuddle.h"
#include "hearth/effects/ParticleEmitter.h"

namespace game::test {
namespace {

// Every unit and puddle built here is also kept in `made`, so TearDown can destroy those that were
// never added to the match.
class TownDrunkTest : public FoesFixture {
protected:
    void TearDown() override {
        // Walks a copy of the list, which keeps the entities alive and the loop valid even if a
        // destroy were to change `made`.
        for (const auto& entity : std::vector<std::shared_ptr<Entity>>(made.begin(), made.end())) {
            entity->destroy();
        }
        made.clear();
        // The enemy list is static, so an entry left behind would be found by the puddles of the
        // next test.
        TownManager::enemies->clear();
        FoesFixture::TearDown();
    }

    // The puddle is not added to the match: it does its work only when a test calls update(),
    // which gives the test control over each step.
    std::shared_ptr<TownDrunkPukePuddle> puddleAt(bool weakens, double x, double y) {
        auto puddle = engine::make<TownDrunkPukePuddle>(weakens);
        puddle->body->position(x, y);
        made.push_back(puddle);
        return puddle;
    }

    /// A unit that stands still where the puddles look for enemies, its top-left at (x, y).
    std::shared_ptr<BaseUnit> enemyAt(double x, double y) {
        auto enemy = engine::make<BaseUnit>(UnitTypes::PET);
        enemy->health->assignHits(100);
        enemy->body->position(x, y);
        TownManager::enemies->push_back(enemy);
        made.push_back(enemy);
        return enemy;
    }

    static std::vector<std::shared_ptr<PukePuddleEffect>> holds(const BaseUnit& unit) {
        std::vector<std::shared_ptr<PukePuddleEffect>> found;
        for (const auto& effect : unit.statusEffects) {
            // Finished effects are skipped, as they may still be in the unit's list; what counts
            // is whether something holds the unit now.
            if (auto held = std::dynamic_pointer_cast<PukePuddleEffect>(effect); held && !held->isComplete()) {
                found.push_back(held);
            }
        }
        return found;
    }

    std::shared_ptr<TownDrunk> drunkAtHisLane() {
        auto drunk = engine::make<TownDrunk>(hero, 1);
        game->addEntity(drunk);
        made.push_back(drunk);
        // Placed exactly on his own target point, he has arrived by the first frame and the walk
        // is left out of the timing.
        drunk->body->position(drunk->tx, drunk->ty);
        return drunk;
    }

    int puddlesInMatch() const {
        return static_cast<int>(std::ranges::count_if(game->entities(), [](const auto& e) {
            // A destroyed puddle can still be in the match's list, so it is left out of the count.
            return dynamic_cast<TownDrunkPukePuddle*>(e.get()) != nullptr && !e->isDestroyed();
        }));
    }

    std::vector<std::shared_ptr<Entity>> made;
};

TEST_F(TownDrunkTest, FromHisSecondLevelThePuddleAlsoWeakensAndBubbles) {
    struct Case {
        bool weakens;
        double weakness;
    };
    // Both kinds of puddle slow by the same factor. They differ in the weakness, where 1 stands
    // for no weakening, and in whether there is an emitter.
    for (const Case c : {Case{false, 1}, Case{true, TownDrunkPukePuddle::WEAKNESS}}) {
        auto puddle = puddleAt(c.weakens, 500, 500);
        auto enemy = enemyAt(500, 500);
        puddle->update();
        const auto held = holds(*enemy);
        ASSERT_EQ(held.size(), 1U);
        EXPECT_EQ(held[0]->slowFactor(), TownDrunkPukePuddle::SLOW);
        EXPECT_EQ(held[0]->weaknessFactor(), c.weakness);
        EXPECT_EQ(puddle->emitter != nullptr, c.weakens);
        // The next row uses the same spot, so this enemy leaves the list before the second puddle
        // looks for its own.
        TownManager::enemies->clear();
    }
}

TEST_F(TownDrunkTest, TwoPuddlesHoldAnEnemyOnce) {
    auto first = puddleAt(true, 500, 500);
    auto second = puddleAt(false, 520, 510);
    auto enemy = enemyAt(510, 505);
    // The enemy stands within reach of both puddles. Neither the second puddle nor another touch
    // by the first may stack a further hold on him, or the slowing would be applied more than
    // once.
    first->update();
    second->update();
    first->update();
    EXPECT_EQ(holds(*enemy).size(), 1U);
}

TEST_F(TownDrunkTest, AnEnemyThatStepsOutOrFallsIsHeldOnlyAMomentLonger) {
    auto puddle = puddleAt(false, 500, 500);
    auto walker = enemyAt(500, 500);
    auto faller = enemyAt(510, 500);
    puddle->update();
    // The effects are fetched now and kept, so their end times can still be read after one enemy
    // has left and the other has been destroyed.
    const auto walkerHold = holds(*walker).at(0);
    const auto fallerHold = holds(*faller).at(0);
    EXPECT_EQ(walkerHold->endTime, Game::time + TownDrunkPukePuddle::EFFECT_DURATION);

    walker->body->position(1500, 500);
    faller->destroy();
    // Game::time stands still in this test, so both end times count from the same moment: the long
    // EFFECT_DURATION has been cut to HOLD for the one who left and for the one who fell.
    puddle->update();
    EXPECT_EQ(walkerHold->endTime, Game::time + TownDrunkPukePuddle::HOLD);
    EXPECT_EQ(fallerHold->endTime, Game::time + TownDrunkPukePuddle::HOLD);
    // Back at the puddle's own position and still in the enemy list, he can be passed over only
    // because he is destroyed, not because he is too far away.
    faller->body->position(500, 500);
    puddle->update();
    EXPECT_TRUE(holds(*faller).empty()) << "no new hold on the fallen";
}

TEST_F(TownDrunkTest, After15SecondsThePuddleLetsGoAndFadesAway) {
    auto puddle = puddleAt(false, 500, 500);
    auto enemy = enemyAt(500, 500);
    puddle->update();
    // at(0) throws if there is no hold, so this also proves that the puddle worked before its time
    // ran out.
    const auto first = holds(*enemy).at(0);
    TownManager::enemies->clear();
    // Jumps just past the end instead of running 15 seconds of frames; the late enemy arrives only
    // after that.
    Game::time = puddle->endTime + 1;
    auto late = enemyAt(500, 500);
    // The clock is not moved within the loop, so the fade has to advance with the calls to
    // update(). The limit of 40 keeps a puddle that never ends from hanging the test.
    for (int i = 0; i < 40 && !puddle->isDestroyed(); ++i) {
        puddle->update();
    }
    EXPECT_TRUE(puddle->isDestroyed());
    EXPECT_TRUE(holds(*late).empty());
    (void)first;
}

TEST_F(TownDrunkTest, HeGoesRoundTheLanesTopToBottomThenBackToTheTop) {
    auto drunk = engine::make<TownDrunk>(hero, 1);
    made.push_back(drunk);
    // The first lane is the one chosen at construction; three more choices then give 1, 2 and 0
    // again.
    std::vector<int> lanes{drunk->targetLane};
    for (int i = 0; i < 3; ++i) {
        drunk->chooseTargetLane();
        lanes.push_back(drunk->targetLane);
    }
    EXPECT_EQ(lanes, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(drunk->tx, static_cast<int>(drunk->innX));
}

TEST_F(TownDrunkTest, AtHisLaneHeWaitsThenIsSickAndWalksOn) {
    auto drunk = drunkAtHisLane();
    frame();
    // isPuking is already true during the wait, before the animation starts, so it covers the
    // whole stop at the lane.
    EXPECT_TRUE(drunk->isPuking);
    EXPECT_TRUE(drunk->isIdle());
    // The checks sit on both sides of each moment: 200 ms before the wait ends there is no puddle,
    // 200 ms after it the animation plays, and the puddle is there once PUDDLE_TIME has passed as
    // well.
    run(TownDrunk::WAIT_TIME - 200);
    EXPECT_EQ(puddlesInMatch(), 0);
    run(400);
    EXPECT_EQ(drunk->unitView->currentAnimation(), "puke");
    run(TownDrunk::PUDDLE_TIME + 100);
    EXPECT_EQ(puddlesInMatch(), 1);
    run(2000);
    EXPECT_FALSE(drunk->isPuking);
    EXPECT_EQ(drunk->targetLane, 1);
}

TEST_F(TownDrunkTest, WhenTheHeroFallsAWalkingDrunkStandsButAWaitingOneIsStillSick) {
    auto walking = engine::make<TownDrunk>(hero, 1);
    // Three unit sizes short of his lane, he is still on his way when the hero falls.
    walking->body->y = walking->ty + 3 * Game::unitSize();
    game->addEntity(walking);
    made.push_back(walking);
    auto waiting = drunkAtHisLane();
    frame();
    ASSERT_TRUE(waiting->isPuking);
    hero->health->setHits(0);
    frame();
    EXPECT_TRUE(walking->isIdle());
    EXPECT_FALSE(walking->isPuking);
    run(TownDrunk::WAIT_TIME + TownDrunk::PUDDLE_TIME + 500);
    // Exactly one puddle: the waiting drunk finishes what he began, and the walking one never
    // starts.
    EXPECT_EQ(puddlesInMatch(), 1);
}

}  // namespace
}  // namespace game::test
