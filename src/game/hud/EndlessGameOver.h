#pragma once
/// The end of an escape run: the distance run against the best distance, on the panel that both modes' ends
/// share, with the escape leaderboard.

#include <string>

#include "game/hud/GameOverPanel.h"

namespace game {

class EndlessGameOver : public GameOverPanel {
public:
    EndlessGameOver();

protected:
    std::string scoreText() const override;
    std::string bestText() const override;
    bool isNewBest() const override;
};

}  // namespace game
