// The end panels of survival and the escape run: each drops its whole group to the same resting place, shows its
// own score against the saved best with the flag on a tie, and leads to its own leaderboard and analytics event.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "SurvivalRun.h"
#include "game/hud/EndlessGameOver.h"
#include "game/hud/SurvivalGameOver.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/SurvivalManager.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"

namespace game::test {
namespace {

// Notes the category asked for instead of showing a board, so a test can tell which one a button
// led to.
class BoardsShown : public RecordingScores {
public:
    std::vector<std::string> boards;
    void showLeaderboard(const std::string& category, bool) override { boards.push_back(category); }
};

// One finished run and what its panel should show. The score and best are seconds for survival and
// metres for the escape run; kind picks the branch in setEnding() and show().
struct Ending {
    const char* kind;
    double score;
    double best;
    bool flag;
    const char* scoreText;
    const char* bestText;
};

// The slot is made the current save, so a best written into it is the one the panels show. Panels
// are made by show(), not in SetUp.
class GameOverPanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        GameModel::setCurrentSave(slot);
    }
    // The panel goes while its stage still exists. The leaderboard switch and both scores are
    // static, so they are put back or they would leak into the next test.
    void TearDown() override {
        if (panel) {
            panel->destroy();
        }
        GameModel::disableLeaderboards = false;
        SurvivalRun::set(0);
        EndlessManager::distance = 0;
        HudFixture::TearDown();
    }

    // Any kind but "survival" gives the escape run's panel. Scores have to be in place before this
    // call, because transitionIn() is part of it.
    void show(const std::string& kind) {
        if (kind == "survival") {
            panel = engine::make<SurvivalGameOver>();
        } else {
            panel = engine::make<EndlessGameOver>();
        }
        stage->mainRoot().addChild(panel);
        panel->setSize(WIDTH, HEIGHT);
        panel->transitionIn();
    }

    // Puts the score where the mode itself keeps it and the best into the save slot, so the panel
    // reads both as it would after a real run.
    void setEnding(const Ending& run) {
        if (std::string(run.kind) == "survival") {
            SurvivalRun::set(run.score);
            slot->setSurvivalHiScore(run.best);
        } else {
            EndlessManager::distance = run.score;
            slot->setEndlessHiScore(run.best);
        }
    }

    // Presses and lets go at the middle of the button's present bounds. The panel must have come
    // to rest first, which is why the caller waits after show().
    void click(const engine::DisplayObject& button) {
        const engine::Rect r = button.getBounds(nullptr);
        touch(engine::TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
        touch(engine::TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
    }

    std::shared_ptr<SaveGameData> slot = std::make_shared<SaveGameData>();
    std::shared_ptr<GameOverPanel> panel;
};

// Times are cut to whole seconds: 75.9 reads 0:01:15. The first row of each mode is a tie and
// raises the flag; the second falls short and still shows the saved best.
TEST_F(GameOverPanelTest, EachModeShowsItsScoreAgainstTheBestAndFlagsATie) {
    for (const Ending& run : std::vector<Ending>{
             {"survival", 75.9, 75.9, true, "0:01:15", "0:01:15"},
             {"survival", 60, 75.9, false, "0:01:00", "0:01:15"},
             {"endless", 42, 42, true, "00042m", "00042m"},
             {"endless", 41, 42, false, "00041m", "00042m"},
         }) {
        setEnding(run);
        show(run.kind);
        EXPECT_EQ(panel->newBestFlag().visible(), run.flag) << run.kind << " " << run.score;
        EXPECT_EQ(panel->score().text(), run.scoreText) << run.kind;
        EXPECT_EQ(panel->best().text(), run.bestText) << run.kind;
        panel->destroy();
        // Reset as well as destroyed, so TearDown does not destroy the last panel a second time.
        panel.reset();
    }
}

TEST_F(GameOverPanelTest, TheWholeGroupSettlesWithItsMiddleAtTwoFifthsOfTheView) {
    for (const char* kind : {"survival", "endless"}) {
        show(kind);
        wait(1500);
        const engine::Sprite& group = panel->board();
        // This is the top edge that puts the middle at 0.4 of the height: in a view 720 high, a
        // group of 400 would start at 288 - 200 = 88. Going by the middle lets both panels share
        // the rule whatever their heights.
        EXPECT_NEAR(group.y(), 0.4 * HEIGHT - 0.5 * group.height(), 0.5) << kind;
        EXPECT_GT(group.y(), 0) << kind;
        EXPECT_LT(group.y() + group.height(), HEIGHT) << kind;
        panel->destroy();
        panel.reset();
    }
}

// The two recorders are handed to the services once and serve both passes; each pass presses the
// three buttons once on a fresh panel.
TEST_F(GameOverPanelTest, TheButtonsLeadToTheModesOwnBoardEventAndSignals) {
    const auto scores = std::make_shared<BoardsShown>();
    HighScores::init("Desktop", scores);
    // The session service is the one that takes the game's named events.
    const auto analytics = std::make_shared<RecordingAnalytics>();
    Analytics::init({"Desktop"}, {"", "", "key", ""}, nullptr, analytics);
    struct Case {
        const char* kind;
        std::string board;
        const char* event;
    };
    for (const Case& c : {Case{"survival", HighScores::SURVIVAL_SCORES, "GAME_SURVIVAL_TRY_AGAIN"},
                          Case{"endless", HighScores::ENDLESS_SCORES, "GAME_ENDLESS_TRY_AGAIN"}}) {
        // Emptied for each pass, since the checks compare the whole lists and would otherwise see
        // the survival entries again.
        scores->boards.clear();
        analytics->events.clear();
        show(c.kind);
        wait(1500);
        int tries = 0;
        int quits = 0;
        const auto owner = engine::make<engine::Object>();
        panel->tryAgainClicked.add(owner.get(), [&tries] { ++tries; });
        // The quit button reports through visitShopClicked, so that is the signal counted as
        // quits.
        panel->visitShopClicked.add(owner.get(), [&quits] { ++quits; });
        click(panel->leaderboardButton());
        EXPECT_EQ(scores->boards, std::vector<std::string>{c.board}) << c.kind;
        click(panel->quitButton());
        click(panel->restartButton());
        EXPECT_EQ(quits, 1) << c.kind;
        EXPECT_EQ(tries, 1) << c.kind;
        // Exactly one event after three clicks: trying again is recorded, while the leaderboard
        // and quit buttons add none.
        EXPECT_EQ(analytics->events, std::vector<std::string>{c.event}) << c.kind;
        panel->destroy();
        panel.reset();
    }
}

// Measures the button with leaderboards on, then builds a second panel with them off. Equal
// positions show that the hidden button still keeps its room in the row.
TEST_F(GameOverPanelTest, AHiddenLeaderboardKeepsTryAgainInItsPlace) {
    show("survival");
    const double shown = panel->restartButton().x();
    panel->destroy();
    // Set before the second panel is made; TearDown switches it back.
    GameModel::disableLeaderboards = true;
    show("survival");
    EXPECT_FALSE(panel->leaderboardButton().visible());
    EXPECT_DOUBLE_EQ(panel->restartButton().x(), shown);
}

}  // namespace
}  // namespace game::test
