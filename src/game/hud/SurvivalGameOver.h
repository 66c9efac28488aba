#pragma once
/// The end of a survival match: over the darkened field a board drops in with the time survived, the best time
/// and a flag when this run set it, and under it Quit (back to the shop), the survival leaderboard and Try Again
/// (a new match at once).

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class SurvivalGameOver : public hearth::SizableGpuView {
public:
    void init() override;
    void destroy() override;
    /// The first layout makes the texts; size the panel before `transitionIn`.
    void updateLayout() override;
    /// Fills in the times and drops the board in.
    void transitionIn() override;

    engine::Signal<> visitShopClicked;
    engine::Signal<> tryAgainClicked;

    const engine::Sprite& board() const { return *_layer; }
    const engine::Image& newBestFlag() const { return *_newBest; }
    const engine::TextField& survivalTime() const { return *_survivalTime; }
    const engine::TextField& bestTime() const { return *_bestTime; }
    const hearth::StrokedButton& quitButton() const { return *_quitButton; }
    const hearth::StrokedButton& restartButton() const { return *_restartButton; }
    const hearth::GpuButton& leaderboardButton() const { return *_leaderboardButton; }

private:
    void makeTexts(double w, double h);
    void onQuit();
    void onTryAgain();
    void onLeaderboard();

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _boardBg;
    std::shared_ptr<engine::Image> _newBest;
    std::shared_ptr<engine::Sprite> _buttonLayer;
    std::shared_ptr<hearth::StrokedButton> _quitButton;
    std::shared_ptr<hearth::StrokedButton> _restartButton;
    std::shared_ptr<hearth::GpuButton> _leaderboardButton;
    std::shared_ptr<engine::Sprite> _survivalLabel;
    std::shared_ptr<engine::TextField> _timeLabel;
    std::shared_ptr<engine::TextField> _survivalTime;
    std::shared_ptr<engine::TextField> _bestTimeLabel;
    std::shared_ptr<engine::TextField> _bestTime;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
    double _buttonHeight = 0;
};

}  // namespace game
