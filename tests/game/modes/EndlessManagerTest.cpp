// The escape run's director in a whole run: the road stands until the first move, then the world, the camera and
// the playfield slide together; the horde and the lava kill in their own ways; levels climb; the caged guest is
// freed at his mark; and whatever falls behind leaves the match and the lists that name it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AnimationClock.h"
#include "engine/core/Log.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Health.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/ShopItemData.h"
#include "game/modes/DavuGhost.h"
#include "game/modes/EndlessDistanceSign.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/EndlessHorde.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/EndlessChunkTypes.h"
#include "game/town/EndlessPit.h"
#include "game/town/Powerup.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Archer.h"
#include "game/units/states/DeadState.h"
#include "hearth/locale/Strings.h"
#include "hearth/textures/Textures.h"

namespace game::test {

namespace {
const std::string& GUEST = FollowerTypes::DREAD_BACK;
}

using EndlessManagerTest = EndlessFixture;

TEST_F(EndlessManagerTest, TheRoadStandsUntilTheFirstMoveThenEverythingSlidesTogether) {
    frames(120);
    EXPECT_EQ(EndlessManager::distance, 0);
    EXPECT_DOUBLE_EQ(Camera::viewPort.x, 0);
    EXPECT_EQ(EndlessManager::nextChunk(), EndlessChunkTypes::INTRO);
    EXPECT_DOUBLE_EQ(Game::slowFactor, EndlessManager::START_SLOW_FACTOR);

    startRun();
    frames(60);
    EXPECT_GT(Camera::viewPort.x, 0);
    EXPECT_DOUBLE_EQ(Game::world->body->x, -Camera::viewPort.x);
    EXPECT_DOUBLE_EQ(TownManager::innerBounds.x, Camera::viewPort.x);
    // The hero has not run: the scroll alone gives no metres.
    EXPECT_EQ(EndlessManager::distance, 0);
}

TEST_F(EndlessManagerTest, AHeroWhoRestsAgainstTheLeftEdgeIsCaughtByTheHorde) {
    startRun();
    // He stands still; the edge comes to him, and one frame later he is behind it.
    for (int i = 0; i < 3000 && !hero->isDead(); ++i) {
        frame();
    }
    ASSERT_TRUE(hero->isDead());
    EXPECT_TRUE(EndlessManager::killedByHorde);
    EXPECT_FALSE(EndlessManager::killedByPit);
    EXPECT_EQ(EndlessManager::getDeathAnimation(), "dead5");
    EXPECT_LE(hero->body->x, Camera::viewPort.x);
    // The run is over: nothing scrolls any more.
    const double edge = Camera::viewPort.x;
    frames(10);
    EXPECT_DOUBLE_EQ(Camera::viewPort.x, edge);
}

TEST_F(EndlessManagerTest, FeetOnTheLavaKillButTheRimIsSafe) {
    startRun();
    auto& pits = EndlessManager::chunkSpawner->spawnedPits;
    const int end = EndlessManager::chunkSpawner->spawn(EndlessChunkTypes::BASIC_PIT, 700);
    ASSERT_GT(end, 700);
    ASSERT_EQ(pits.size(), 1U);
    Body& lava = *pits.front()->body;
    lava.y = TownManager::minY() + TownManager::innerBounds.height / 2 - lava.height / 2;
    const Body& foot = *hero->footHitBox;
    // The feet just left of the burning part, on the rim.
    hero->body->x = lava.x - foot.x - foot.width - 2;
    hero->body->y = lava.y + lava.height / 2 - foot.y;
    frame();
    EXPECT_FALSE(hero->isDead());
    hero->body->x += 4 + foot.width / 2;
    frame();
    ASSERT_TRUE(hero->isDead());
    EXPECT_TRUE(EndlessManager::killedByPit);
    EXPECT_EQ(EndlessManager::getDeathAnimation(), "dead4");
}

TEST_F(EndlessManagerTest, MetresCountTheHeroesRunAndNeverGoBack) {
    startRun();
    jumpTo(EndlessManager::startX() + 42.9 * EndlessManager::meterSize);
    frame();
    EXPECT_EQ(EndlessManager::distance, 42);
    EXPECT_EQ(GameModel::match.endlessDistance, 42);
    jumpTo(EndlessManager::startX() + 10 * EndlessManager::meterSize);
    frame();
    EXPECT_EQ(EndlessManager::distance, 42);
}

TEST_F(EndlessManagerTest, LevelsRaiseTheTableThenTheClock) {
    startRun();
    const double u = Game::unitSize();
    for (int level = 1; level <= EndlessManager::MAX_LEVEL; ++level) {
        EndlessManager::setLevel(level);
        const auto& row = EndlessManager::levels()[static_cast<std::size_t>(level)];
        EXPECT_EQ(EndlessManager::currentLevel(), level);
        EXPECT_DOUBLE_EQ(EndlessManager::scrollSpeed(), row.scrollSpeed * u);
        EXPECT_DOUBLE_EQ(hero->props->walkSpeed, row.runSpeed);
        EXPECT_DOUBLE_EQ(EndlessManager::chunkSpacing(), row.spacing * u);
    }
    EXPECT_DOUBLE_EQ(Game::slowFactor, EndlessManager::START_SLOW_FACTOR);
    // Past the last level the table holds and the whole clock quickens.
    EndlessManager::setLevel(EndlessManager::MAX_LEVEL + 1);
    EndlessManager::setLevel(EndlessManager::MAX_LEVEL + 1);
    EXPECT_EQ(EndlessManager::currentLevel(), EndlessManager::MAX_LEVEL);
    EXPECT_NEAR(Game::slowFactor, EndlessManager::START_SLOW_FACTOR + 2 * EndlessManager::LATE_LEVEL_SPEEDUP, 1e-12);
}

TEST_F(EndlessManagerTest, ALevelUpBringsALargeGoldBonusNext) {
    startRun();
    // A hero who waited: the first scrolling frame past the level's time climbs at once.
    Game::time += EndlessManager::LEVEL_DURATION + EndlessManager::LEVEL_GRACE + 1;
    frame();
    EXPECT_EQ(EndlessManager::currentLevel(), 1);
    EXPECT_EQ(EndlessManager::nextChunk(), EndlessChunkTypes::GOLD_BONUS_LARGE);
}

TEST_F(EndlessManagerTest, DistancesShowFiveDigitsAtLeast) {
    const std::string unit = hearth::Strings::getString("BODYSPRAY_STATS_UNIT");
    EXPECT_FALSE(unit.empty());
    for (const auto& [metres, text] : std::vector<std::pair<double, std::string>>{
             {0, "00000"}, {42, "00042"}, {9999, "09999"}, {12345, "12345"}, {123456, "123456"}, {12.9, "00012"}}) {
        EXPECT_EQ(EndlessManager::formatDistance(metres), text + unit) << metres;
    }
}

TEST_F(EndlessManagerTest, ThePersonalBestSignStandsAtThirtyMetresWhateverTheBest) {
    const double x = EndlessManager::startX() + EndlessManager::BEST_SIGN_AT * EndlessManager::meterSize;
    int signs = 0;
    for (const auto& entity : match->entities()) {
        if (entity->body && dynamic_cast<const EndlessDistanceSign*>(entity.get()) != nullptr) {
            ++signs;
            EXPECT_DOUBLE_EQ(entity->body->x, x);
        }
    }
    EXPECT_EQ(signs, 1);
}

TEST_F(EndlessManagerTest, TheTraceCountsTheEntitiesEveryTwoSecondsOfTheRun) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) {
        if (line.starts_with("Total Entities: ")) {
            lines.emplace_back(line);
        }
    });
    const auto framesUntil = [&](std::size_t count) {
        int waited = 0;
        for (; waited < 400 && lines.size() < count; ++waited) {
            frame();
        }
        return waited;
    };
    const double start = Game::time;
    const int first = framesUntil(1);
    const double firstAt = Game::time - start;
    const int second = framesUntil(2);
    EndlessManager::destroy();
    frames(240);
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2U) << "the trace ends with the run";
    // Two seconds of the scheduler, which runs 10 % fast in the run and drops each step's fraction of a ms.
    EXPECT_NEAR(firstAt * EndlessManager::START_SLOW_FACTOR, EndlessManager::TRACE_INTERVAL, 100);
    EXPECT_NEAR(second, first, 2);
}

TEST_F(EndlessManagerTest, TheGhostPlaysOnTheDisplayClockThroughAPause) {
    engine::AnimationClock clock;
    DavuGhost::animations = &clock;
    auto ghost = engine::make<DavuGhost>();
    DavuGhost::animations = nullptr;
    ASSERT_TRUE(clock.contains(ghost->clip.get()));
    // No match frame runs, as in a pause; the display's clock goes on.
    const double before = ghost->clip->playback().position;
    clock.advance(engine::Ms{200});
    EXPECT_NE(ghost->clip->playback().position, before);
    ghost->destroy();
    EXPECT_FALSE(clock.contains(ghost->clip.get()));
}

TEST_F(EndlessManagerTest, TheHordeWearsOnlyItsOwnFaces) {
    // The horde takes every picture of the scene whose name begins so: nothing else may.
    EXPECT_EQ(hearth::Textures::getTextures("head").size(), 7U);
    EXPECT_EQ(hearth::Textures::getTextures("cloud").size(), 4U);
    ASSERT_TRUE(EndlessManager::endlessHorde);
    EXPECT_EQ(EndlessManager::endlessHorde->imageList.size(), std::size_t{EndlessHorde::HEADS + EndlessHorde::CLOUDS});
}

TEST_F(EndlessManagerTest, WhatFallsBehindLeavesTheMatchAndItsLists) {
    startRun();
    auto& spawner = *EndlessManager::chunkSpawner;
    spawner.currentLevel = 4;
    int x = 1500;
    for (const auto& type : {EndlessChunkTypes::IMP_PITS, EndlessChunkTypes::BASIC_PIT,
                             EndlessChunkTypes::GOLD_BONUS_LARGE, EndlessChunkTypes::IMP_PITS}) {
        x = spawner.spawn(type, x);
    }
    ASSERT_GE(spawner.spawnedPits.size(), 5U);
    ASSERT_FALSE(TownManager::powerupList->empty());
    ASSERT_FALSE(TownManager::enemies->empty());
    std::vector<std::shared_ptr<Entity>> laid(spawner.spawnedPits.begin(), spawner.spawnedPits.end());
    laid.insert(laid.end(), TownManager::powerupList->begin(), TownManager::powerupList->end());
    laid.insert(laid.end(), TownManager::enemies->begin(), TownManager::enemies->end());
    // The road runs far on in one step; the hero keeps up, and the director lays its road anew ahead.
    jumpTo(x + 4 * Game::unitSize() + Game::width / 2.0);
    for (int i = 0; i < 200 && EndlessManager::nextChunkX() < Camera::viewPort.x + Game::width; ++i) {
        frame();
    }
    frame();
    auto named = [](const auto& list, const Entity* entity) {
        return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == entity; });
    };
    for (const auto& entity : laid) {
        EXPECT_TRUE(entity->isDestroyed());
        EXPECT_FALSE(named(spawner.spawnedPits, entity.get()));
        EXPECT_FALSE(named(*TownManager::powerupList, entity.get()));
        EXPECT_FALSE(named(*TownManager::enemies, entity.get()));
        EXPECT_FALSE(named(match->entities(), entity.get()));
    }
    const double line = Camera::viewPort.x - 2 * Game::unitSize();
    for (const auto& pit : spawner.spawnedPits) {
        EXPECT_GE(pit->body->x + pit->body->width, line - Game::unitSize());
    }
}

class EndlessGuestTest : public EndlessFixture {
protected:
    void SetUp() override {
        // The town raises the guest as an archer here: the run's side of him is all that is tried.
        auto& kinds = TownManager::followerKinds();
        _hadKind = kinds.contains(GUEST);
        if (!_hadKind) {
            kinds[GUEST] = {[](int level) -> std::shared_ptr<BaseUnit> { return engine::make<Archer>(level); }};
        }
        EndlessFixture::SetUp();
    }
    void TearDown() override {
        EndlessFixture::TearDown();
        if (!_hadKind) {
            TownManager::followerKinds().erase(GUEST);
        }
    }

private:
    bool _hadKind = false;
};

TEST_F(EndlessGuestTest, TheCagedGuestIsFreedForGoodWhenTheHeroReachesHim) {
    ASSERT_TRUE(GameModel::isUnitCaged(GUEST));
    const auto guest = EndlessManager::dreadBackUnit;
    ASSERT_TRUE(guest);
    EXPECT_DOUBLE_EQ(guest->body->x, EndlessManager::GUEST_AT * EndlessManager::meterSize);
    EXPECT_DOUBLE_EQ(guest->body->y, Game::unitSize());
    startRun();
    // The stand-in is an archer, whose own kind the factory does not cage: the cage is shut by hand.
    guest->unitView->lockCage(true);
    // The guest stands high up the road; the hero reaches him at any height.
    jumpTo(guest->body->x - 20);
    frame();
    EXPECT_TRUE(GameModel::isUnitCaged(GUEST));
    jumpTo(guest->body->x + 1);
    frame();
    EXPECT_FALSE(guest->unitView->isCageLocked);
    EXPECT_FALSE(GameModel::isUnitCaged(GUEST));
    EXPECT_EQ(GameModel::currentSave()->purchasesByType()[GUEST], 1);
}

TEST_F(EndlessGuestTest, AFreedGuestWaitsOnNoLaterRoad) {
    GameModel::unlockSpecialUnit(GUEST, 1);
    match->stop();
    match->destroy();
    match = engine::make<RiffwardenGame>(stage.get(), mode());
    stage->addChild(match);
    match->start();
    hero = match->player;
    EXPECT_FALSE(EndlessManager::dreadBackUnit);
}

}  // namespace game::test
