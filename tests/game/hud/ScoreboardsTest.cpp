// The boards at the top of a match: each mode's board slides down from above and back up by its own height, a
// board without a panel stays put, and survival's best follows the run once the run's whole seconds beat it,
// over a boss meter that is full at 1 and empty past it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "SurvivalRun.h"
#include "game/hud/AbstractScoreboard.h"
#include "game/hud/EndlessBoard.h"
#include "game/hud/MiniMap.h"
#include "game/hud/SurvivalBoard.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/SurvivalManager.h"

namespace game::test {
namespace {

class ScoreboardsTest : public HudFixture {
protected:
    void TearDown() override {
        SurvivalRun::set(0, 0);
        HudFixture::TearDown();
    }
};

TEST_F(ScoreboardsTest, EachBoardSlidesDownFromAboveAndUpByItsOwnHeight) {
    const std::vector<std::pair<const char*, std::shared_ptr<AbstractScoreboard>>> boards = {
        {"mini map", engine::make<MiniMap>(400)},
        {"survival", engine::make<SurvivalBoard>(400)},
        {"escape", engine::make<EndlessBoard>(400)},
    };
    for (const auto& [name, board] : boards) {
        stage->mainRoot().addChild(board);
        board->show();
        const engine::Rect above = board->getBounds(nullptr);
        wait(1100);
        const engine::Rect shown = board->getBounds(nullptr);
        EXPECT_NEAR(shown.y - above.y, shown.height, 1) << name << ": it comes down by its height";
        EXPECT_NEAR(board->boardWidth(), 400, 1) << name;
        board->hide(true);
        wait(1100);
        EXPECT_NEAR(board->getBounds(nullptr).y, above.y, 1) << name;
        board->hide(false);
        wait(1100);
        EXPECT_NEAR(board->getBounds(nullptr).y, shown.y, 1) << name;
        board->destroy();
    }
    // A mode without a board of its own has nothing to slide.
    auto plain = engine::make<AbstractScoreboard>(300);
    plain->show();
    plain->hide(true);
    EXPECT_EQ(plain->boardWidth(), 300);
    plain->destroy();
}

TEST_F(ScoreboardsTest, SurvivalsBestFollowsTheRunOnceBeatenOverAMeterFullAtOneAndEmptyPastIt) {
    auto slot = std::make_shared<SaveGameData>();
    slot->setSurvivalHiScore(65.7);
    GameModel::setCurrentSave(slot);
    auto board = engine::make<SurvivalBoard>(400);
    struct Moment {
        double time;
        double boss;
        const char* clock;
        const char* best;
        double meter;
    };
    for (const Moment& m : std::vector<Moment>{
             {65.9, 0.5, "0:01:05", "0:01:05", 0.5},
             {66, 1, "0:01:06", "0:01:06", 1},
             {67.2, 1.2, "0:01:07", "0:01:07", 0},
         }) {
        SurvivalRun::set(m.time, m.boss);
        board->update(nullptr);
        EXPECT_EQ(board->timeText().text(), m.clock) << m.time;
        EXPECT_EQ(board->highScoreText().text(), m.best) << m.time;
        EXPECT_DOUBLE_EQ(board->bossMeterFill().scaleX(), m.meter) << m.boss;
    }
    board->destroy();
}

}  // namespace
}  // namespace game::test
