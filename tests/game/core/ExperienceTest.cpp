// A follower's ranks: the thresholds, one signal however many ranks a gain passes, the factors of each rank, and
// the parties that never learn.

#include <gtest/gtest.h>

#include <vector>

#include "game/core/Experience.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/units/UnitFixture.h"

namespace game::test {
namespace {

// One run of gains: `steps` go in one after another from `startLevel`, and `level` and `signals`
// are what must stand at the end.
struct Gain {
    std::vector<int> steps;  // XP added in turn
    int startLevel;
    int level;
    int signals;
};

class ExperienceTest : public UnitTest, public ::testing::WithParamInterface<Gain> {};

TEST_P(ExperienceTest, RanksRiseAtTheirThresholdsOnceAGain) {
    auto follower = addUnit(UnitTypes::FOLLOWER);
    Experience& rank = *follower->experience;
    // The start level is set before the listener joins, so `signals` counts only what the gains
    // cause.
    rank.setLevel(GetParam().startLevel);
    int signals = 0;
    rank.levelUnlocked.add(follower.get(), [&signals] { ++signals; });
    for (int xp : GetParam().steps) {
        rank.addXp(xp);
    }
    EXPECT_EQ(rank.level(), GetParam().level);
    EXPECT_EQ(signals, GetParam().signals);
}

// 99 XP stays at level 0 and one more reaches level 1. A single gain of 300 passes two thresholds
// but signals once, while 100, 150 and 750 pass one each and signal three times. Past level 4 a
// further 10000 changes nothing, and 150 at level 3 moves the follower neither up nor down.
INSTANTIATE_TEST_SUITE_P(Thresholds, ExperienceTest,
                         ::testing::Values(Gain{{99}, 0, 0, 0}, Gain{{99, 1}, 0, 1, 1}, Gain{{300}, 0, 2, 1},
                                           Gain{{100, 150, 750}, 0, 3, 3}, Gain{{2500, 10000}, 0, 4, 1},
                                           Gain{{150}, 3, 3, 0}));

TEST_F(UnitTest, EachRankHasItsFactorsAndARankGainedHealsAndShows) {
    auto follower = addUnit(UnitTypes::FOLLOWER);
    Experience& rank = *follower->experience;
    EXPECT_EQ(rank.fireRate(), 1);
    // Wounded first, so that the healing of the new rank can be seen.
    follower->health->setHits(3);
    rank.addXp(2500);
    EXPECT_EQ(rank.fireRate(), 1.35);
    EXPECT_EQ(rank.defenceBoost(), 0.75);
    EXPECT_EQ(rank.damageBoost(), 1.25);
    EXPECT_EQ(follower->health->hits(), follower->health->maxHits()) << "a new rank heals to full";
    EXPECT_EQ(follower->currentExperienceLevel(), 4);
    // This listener joins after the gain, so it hears only the repeated `setLevel`.
    int signals = 0;
    rank.levelUnlocked.add(follower.get(), [&signals] { ++signals; });
    rank.setLevel(4);
    EXPECT_EQ(signals, 0) << "the same level again changes nothing";
}

TEST_F(UnitTest, SurvivalPartiesAndTheMeatStackNeverLearn) {
    Stats meat;
    meat.id = FollowerTypes::VUZE_DARIV;
    auto stack = addUnit(UnitTypes::FOLLOWER, 0, meat);
    // The stack is tried before the mode changes, so its zero does not come from the switch to
    // survival below.
    stack->addXp(5000);
    EXPECT_EQ(stack->experience->currentXp, 0);
    Game::mode = GameMode::SURVIVAL;
    auto archer = addUnit(UnitTypes::FOLLOWER);
    archer->addXp(5000);
    EXPECT_EQ(archer->experience->currentXp, 0);
    EXPECT_EQ(archer->currentExperienceLevel(), 0);
    EXPECT_EQ(addUnit(UnitTypes::ENEMY)->experience, nullptr) << "only followers have ranks";
}

}  // namespace
}  // namespace game::test
