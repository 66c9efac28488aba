#pragma once
/// The end of a survival match: the time survived against the best time, on the panel that both modes' ends
/// share, with the survival leaderboard.

#include <string>

#include "game/hud/GameOverPanel.h"

namespace game {

class SurvivalGameOver : public GameOverPanel {
public:
    SurvivalGameOver();

protected:
    std::string scoreText() const override;
    std::string bestText() const override;
    bool isNewBest() const override;
};

}  // namespace game
