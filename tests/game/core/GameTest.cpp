// The match's frame clock and its entity passes: the clock's steps, the pass's order and its safety while
// entities leave and join, and the teardown.

#include <gtest/gtest.h>

#include "engine/core/Numbers.h"
#include "game/core/MatchFixture.h"
#include "hearth/Delay.h"

namespace game::test {
namespace {

// One tick from a fresh clock: the wall time and the two speed factors go in, and the match's
// delta, its factor and the scheduler's step come out.
struct ClockCase {
    double wallMs, slow, fast;
    double frameDelta, frameFactor;
    std::int64_t schedulerStep;
};

class FrameClockTest : public MatchTest, public ::testing::WithParamInterface<ClockCase> {};

// The delta is wall time times both factors, capped at 100 after the scaling, and the frame factor
// is that delta over 17. The scheduler gets the delta times the slow factor once more, cut to
// whole milliseconds: 17 at 0.7 gives 11.9, then 8.33, so 8.
TEST_P(FrameClockTest, ScalesCapsAndFeedsTheSchedulerTwiceSlowed) {
    const ClockCase c = GetParam();
    Game::slowFactor = c.slow;
    Game::fastFactor = c.fast;
    const auto before = hearth::Delay::time();
    frame(c.wallMs);
    EXPECT_NEAR(Game::frameDelta, c.frameDelta, 1e-9);
    EXPECT_NEAR(Game::frameFactor, c.frameFactor, 1e-3);
    EXPECT_NEAR(Game::time, c.frameDelta, 1e-9);
    EXPECT_EQ(hearth::Delay::time() - before, c.schedulerStep);
}

// 2000 ms at a slow factor of 0.1 scales to 200 and still meets the cap, which shows that the cap
// comes last; the scheduler then moves by 10.
INSTANTIATE_TEST_SUITE_P(Ticks, FrameClockTest,
                         ::testing::Values(ClockCase{17, 1, 1, 17, 1, 17}, ClockCase{16, 1, 1, 16, 0.941, 16},
                                           ClockCase{17, 1, 1.2, 20.4, 1.2, 20}, ClockCase{17, 0.1, 1, 1.7, 0.1, 0},
                                           ClockCase{17, 0.7, 1, 11.9, 0.7, 8}, ClockCase{17, 0.5, 1, 8.5, 0.5, 4},
                                           ClockCase{17, 1.1, 1, 18.7, 1.1, 20}, ClockCase{2000, 1, 1, 100, 5.882, 100},
                                           ClockCase{2000, 0.1, 1, 100, 5.882, 10},
                                           // The wall is read in whole milliseconds.
                                           ClockCase{16.9, 1, 1, 16, 0.941, 16},
                                           // Two frames in the same millisecond: nothing moves, nothing divides.
                                           ClockCase{0, 1, 1, 0, 0, 0}));

TEST_F(MatchTest, APausedMatchKeepsItsClockAndTheFirstTickAfterIsCapped) {
    game->pause(true);
    frame(5000);
    EXPECT_EQ(Game::time, 0);
    EXPECT_EQ(hearth::Delay::time(), 0);
    game->pause(false);
    frame(17);
    // 100 and not 17: the paused wall time still counts in the first tick's gap, and only the cap
    // keeps it from becoming a jump of seconds.
    EXPECT_EQ(Game::time, 100);
}

TEST_F(MatchTest, AtFrameFactorZeroNothingMovesAndNothingBreaks) {
    auto probe = addProbe(1);
    probe->physics = std::make_shared<Physics>(probe.get());
    probe->physics->vx = 5;
    probe->physics->drag = 0.7;
    probe->body->x = 40;
    frame(0);
    // The comparisons below would also fail on a NaN, which a division by the zero factor could
    // leave behind.
    EXPECT_EQ(Game::frameFactor, 0);
    EXPECT_EQ(probe->body->x, 40);
    EXPECT_EQ(probe->physics->vx, 5);
    EXPECT_EQ(probe->physics->lastMoveDistance, 0);
}

// The probes stand in the list by id, so the pass runs from 7 down to 0. The `probes` vector keeps
// the destroyed ones allocated, so the hooks can still reach them.
TEST_F(MatchTest, UpdatePassVisitsEachLivingEntityOnceLastToFirstWhileManyLeave) {
    std::vector<std::shared_ptr<Probe>> probes;
    for (int id = 0; id < 8; ++id) {
        probes.push_back(addProbe(id));
    }
    // 6 takes 5, 4 and 1 down with it; 3 destroys itself; 0 makes a newcomer, which waits for the next frame.
    probes[6]->onUpdate = [&] {
        // This hook stays set and runs again in the second frame, so destroying an entity that is
        // already gone must do no harm.
        probes[5]->destroy();
        probes[4]->destroy();
        probes[1]->destroy();
    };
    probes[3]->onUpdate = [&] { probes[3]->destroy(); };
    probes[0]->onUpdate = [&] {
        // The hook clears itself to create only one newcomer; `Probe::update` runs a copy, so the
        // running closure survives this.
        probes[0]->onUpdate = nullptr;
        probes[0]->entityCreated.dispatch(engine::make<Probe>(8, &visits), nullptr);
    };
    frame();
    // 3 is written down before its hook destroys it, while 5, 4 and 1 are gone before their turn.
    // Eight less four, plus the newcomer, leaves five.
    EXPECT_EQ(visits, (std::vector<int>{7, 6, 3, 2, 0}));
    EXPECT_EQ(game->entities().size(), 5U);
    visits.clear();
    frame();
    // The newcomer joined at the end of the list, so it is now visited first.
    EXPECT_EQ(visits, (std::vector<int>{8, 7, 6, 2, 0}));
}

TEST_F(MatchTest, AnEntityAddedDuringTheUpdateIsRenderedInTheSameFrame) {
    auto parent = addProbe(1);
    std::shared_ptr<Probe> child;
    parent->onUpdate = [&] {
        parent->onUpdate = nullptr;
        child = engine::make<Probe>(2, &visits);
        child->body->x = 33;
        parent->entityCreated.dispatch(child, nullptr);
    };
    frame();
    EXPECT_EQ(visits, (std::vector<int>{1}));
    // The child had no update yet, but its sprite already has the body's place, so rendering must
    // come after the whole update pass and include newcomers.
    EXPECT_EQ(child->view->sprite->x(), 33);
    EXPECT_EQ(child->view->sprite->parent(), game.get());
}

TEST_F(MatchTest, DestroyedEntitiesLeaveTheListAndTheDisplay) {
    auto probe = addProbe(1);
    probe->destroy();
    // The second call must change nothing.
    probe->destroy();
    EXPECT_TRUE(game->entities().empty());
    EXPECT_EQ(probe->view->sprite->parent(), nullptr);
    EXPECT_EQ(probe->destroyed.size(), 0U);
}

TEST_F(MatchTest, AnEntityAddedTwiceIsInTheListOnceAndLeavesItForGood) {
    auto probe = addProbe(1);
    auto other = engine::make<engine::Sprite>();
    game->addEntity(probe, other.get());
    EXPECT_EQ(game->entities().size(), 1U);
    EXPECT_EQ(probe->view->sprite->parent(), other.get()) << "its sprite goes where it was last put";
    frame();
    EXPECT_EQ(visits, (std::vector<int>{1}));
    // One `destroy` must be enough: a second entry for the probe would stay behind in the list.
    probe->destroy();
    EXPECT_TRUE(game->entities().empty());
}

TEST_F(MatchTest, TheMatchMayBeTornDownFromInsideAnEntitysFrame) {
    addProbe(1);
    auto quitter = addProbe(2);
    addProbe(3);
    // "Quit" pressed during the pass: the host screen stops and drops the match at once.
    quitter->onUpdate = [this] {
        game->stop();
        game->destroy();
        // The match is still inside its own tick here, so it is retired instead of freed at once;
        // `releaseRetired` below lets it go.
        engine::retire(std::move(game));
        game.reset();
    };
    // A weak pointer, because the hook empties `game` during the tick and a strong one would keep
    // the match from expiring.
    std::weak_ptr<Game> watched = game;
    clock->advance(engine::Ms{17});
    watched.lock()->tick();
    engine::releaseRetired();
    // The pass stops with the quitter: 1, next in line, is not visited.
    EXPECT_EQ(visits, (std::vector<int>{3, 2}));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Game::game, nullptr);
    // `TearDown` calls `stop` and `destroy` through `game`, so it needs a match there, even an
    // unstarted one.
    game = engine::make<Game>(nullptr, "normal");
}

TEST_F(MatchTest, EndGameReachesItsListenersOnce) {
    int ended = 0;
    game->ended.add(game.get(), [&] { ++ended; });
    game->endGame();
    game->endGame();
    EXPECT_EQ(ended, 1);
}

TEST_F(MatchTest, StopLeavesNoEntityNoListenerAndNoScheduledCall) {
    auto a = addProbe(1);
    auto b = addProbe(2);
    int destroyedHeard = 0;
    // `b` owns this listener on `a`, and both end in the same `stop`; neither order may let the
    // signal through.
    a->destroyed.add(b.get(), [&] { ++destroyedHeard; });
    game->won.add(game.get(), [] {});
    hearth::Delay::call(
        a.get(), [] { FAIL() << "a call of the last match ran"; }, 10);
    // `TearDown` stops this match again, so `stop` must bear a second call.
    game->stop();
    EXPECT_TRUE(game->entities().empty());
    EXPECT_TRUE(a->isDestroyed() && b->isDestroyed());
    EXPECT_EQ(destroyedHeard, 0);
    EXPECT_EQ(game->won.size(), 0U);
    EXPECT_EQ(hearth::Delay::pending(), 0U);
    EXPECT_EQ(Game::world, nullptr);
}

}  // namespace
}  // namespace game::test
