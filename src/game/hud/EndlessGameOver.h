#pragma once
/// The board that drops over the darkened road when an escape run ends: the distance run, the best distance, a
/// flag when the run is the new best, and the ways on: Quit to the shop, Try Again at once, and the escape
/// leaderboard.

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

class EndlessGameOver : public hearth::SizableGpuView {
public:
    void init() override;
    void destroy() override;
    /// The first layout also makes the texts; size the panel before it comes in.
    void updateLayout() override;
    /// Fills in the distances and drops the board in over a darkening veil.
    void transitionIn() override;

    engine::Signal<> visitShopClicked;
    engine::Signal<> tryAgainClicked;

    const engine::Image& newBest() const { return *_newBest; }
    const engine::TextField& endlessDistance() const { return *_endlessDistance; }
    const engine::TextField& bestDistance() const { return *_bestDistance; }
    const hearth::GpuButton& leaderboardButton() const { return *_leaderboardButton; }
    const engine::Sprite& layer() const { return *_layer; }

private:
    void onQuit();
    void onTryAgain();
    void onLeaderboard();
    void makeTexts(double w, double h);

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _boardBg;
    std::shared_ptr<engine::Image> _newBest;
    std::shared_ptr<engine::Sprite> _buttonLayer;
    std::shared_ptr<hearth::StrokedButton> _quitButton;
    std::shared_ptr<hearth::StrokedButton> _restartButton;
    std::shared_ptr<hearth::GpuButton> _leaderboardButton;
    std::shared_ptr<engine::Sprite> _titleLabel;
    std::shared_ptr<engine::TextField> _distanceLabel;
    std::shared_ptr<engine::TextField> _endlessDistance;
    std::shared_ptr<engine::TextField> _bestDistanceLabel;
    std::shared_ptr<engine::TextField> _bestDistance;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
};

}  // namespace game
