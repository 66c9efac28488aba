/*
 * Checks the services for achievements, scores and analytics, and the choice of tips. They are
 * reached through static calls and keep static state, so an init or a setting made here lasts
 * beyond the call. Recorders stand in for the real services and list what they were sent.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "game/model/TipsManager.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/locale/Strings.h"

namespace game::test {
namespace {

class ServicesTest : public ModelFixture {};

TEST_F(ServicesTest, WithoutAServiceEveryCallIsANoOpAlsoBeforeInit) {
    HighScores::postAchievement(Achievements::LOOT, 12);
    HighScores::postScore(3, HighScores::SURVIVAL_SCORES, true);
    HighScores::loadFriendsScores(HighScores::ENDLESS_SCORES);
    Analytics::event(Analytics::STARTUP);
    Analytics::flurryShopUpgrade("townPet", 2);
    Analytics::newInstall();
    EXPECT_TRUE(trace.empty());
}

TEST_F(ServicesTest, IdsTakeThePlatformsForm) {
    EXPECT_EQ(Achievements::FOUR_HEADZ, "com.marlowen.riffwarden.4headz");
    Achievements::init("iPad");
    EXPECT_EQ(Achievements::FOUR_HEADZ, "com.marlowen.riffwarden.4headz");
    // The second round must change nothing: an id already in its short form has no prefix left to
    // lose.
    for (int run = 0; run < 2; ++run) {
        Achievements::init("Steam");
        HighScores::init("Steam");
    }
    EXPECT_EQ(Achievements::INSANE, "insane");
    EXPECT_EQ(Achievements::THREE_MILE, "3mile");
    EXPECT_EQ(Achievements::DREAD_BACK, "dreadback");
    EXPECT_EQ(HighScores::DAY2_INSANE_SCORES, "day2Insane");
}

TEST_F(ServicesTest, AScoreServiceHearsEveryPostAndTheUpgradeEventsAreGrouped) {
    auto scores = recordScores();
    HighScores::postAchievement("earned");
    // Posted without a percentage, an achievement is traced with -1.
    EXPECT_TRUE(traced("ACHIEVEMENT: earned (-1%)"));
    EXPECT_EQ(scores->posts, std::vector<std::string>{"earned"});
    auto session = std::make_shared<RecordingAnalytics>();
    Analytics::init({"Desktop"}, {"", "", "flurry", ""}, nullptr, session);
    // Three upgrades give only two events: the axe sends none, the pet is grouped under the town
    // and the mage under the units.
    Analytics::flurryShopUpgrade("goldenAxe", 1);
    Analytics::flurryShopUpgrade("townPet", 2);
    Analytics::flurryShopUpgrade("blackMage", 3);
    EXPECT_EQ(session->events,
              (std::vector<std::string>{"UPGRADE_TOWN_TOWNPET UPGRADE=2", "UPGRADE_UNITS_BLACKMAGE UPGRADE=3"}));
}

TEST_F(ServicesTest, SurvivalTipsAreEnglishOnly) {
    // All random tips read alike, so the result does not depend on the draw, and another text must
    // come from the survival tips.
    TipsManager::randomTips = std::vector<std::string>(TipsManager::TIP_COUNT, "tip");
    hearth::Strings::isEnglish = false;
    EXPECT_EQ(TipsManager::getSurvivalTip(), "tip");
    hearth::Strings::isEnglish = true;
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(TipsManager::getSurvivalTip(), "tip");
    }
}

}  // namespace
}  // namespace game::test
