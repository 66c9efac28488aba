// The escape run's board and game-over panel in a whole run: the distance in five digits against the best without
// leading zeros, a best that follows the run once beaten, and the new-best flag on a tie.
#include <gtest/gtest.h>

#include "game/hud/EndlessBoard.h"
#include "game/hud/EndlessGameOver.h"
#include "game/hud/GameHud.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessFixture.h"
#include "hearth/locale/Strings.h"

namespace game::test {

class EndlessPanelsTest : public EndlessFixture {
protected:
    void prepareSlot(SaveGameData& slot) override {
        EndlessFixture::prepareSlot(slot);
        slot.setEndlessHiScore(42);
    }
    std::string unit() const { return hearth::Strings::getString("BODYSPRAY_STATS_UNIT"); }
};

TEST_F(EndlessPanelsTest, TheBoardShowsTheRunPaddedAndTheBestPlainUntilTheRunBeatsIt) {
    auto* board = dynamic_cast<EndlessBoard*>(match->hud->scoreboard.get());
    ASSERT_NE(board, nullptr);
    EndlessManager::distance = 7;
    frame();
    EXPECT_EQ(board->timeText().text(), "00007" + unit());
    EXPECT_EQ(board->highScoreText().text(), "42" + unit());
    EndlessManager::distance = 43;
    board->update(match.get());
    EXPECT_EQ(board->timeText().text(), "00043" + unit());
    EXPECT_EQ(board->highScoreText().text(), "43" + unit());
}

TEST_F(EndlessPanelsTest, TheFlagMarksARunThatEqualsTheBest) {
    auto& panel = *match->hud->endlessGameOver;
    panel.setSize(Game::width, Game::height);
    for (const auto& [metres, flag] : std::vector<std::pair<double, bool>>{{42, true}, {41, false}}) {
        EndlessManager::distance = metres;
        panel.transitionIn();
        EXPECT_EQ(panel.newBestFlag().visible(), flag) << metres;
        EXPECT_EQ(panel.best().text(), "00042" + unit());
    }
    EXPECT_EQ(panel.score().text(), "00041" + unit());
}

}  // namespace game::test
