#pragma once
/// The two panels that slide out from under the wave map. The stats panel closes a lost campaign: the wave
/// reached, the foes slain and the gold, counting up, a flag for a new best, and the ways out of the match. The
/// bonus panel greets a unit that the wave just won has unlocked.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class WaveMapStatsPanel : public hearth::SizableGpuView {
public:
    /// Wall ms from the show to the start of the count.
    static constexpr double COUNT_DELAY = 2000;

    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Slides in to `y` and starts the counts.
    void show(int y);
    /// Clears the focus of its own buttons.
    void hide();

    /// "0005", "0999", "1000", "12345": zeros by the value before it is rounded.
    static std::string formatGold(double value);

    engine::Signal<> tryAgainClicked;
    engine::Signal<> visitShopClicked;

    const engine::TextField& waveText() const { return *_waveText; }
    const engine::TextField& goldText() const { return *_goldText; }
    const engine::TextField& killText() const { return *_killText; }
    const engine::Image& newBestFlag() const { return *_newBest; }
    const hearth::StrokedButton& shopButton() const { return *_shopButton; }
    const hearth::StrokedButton& tryAgainButton() const { return *_tryAgainButton; }
    const hearth::GpuButton& leaderboardButton() const { return *_leaderboardButton; }
    int currentGold() const { return _currentGold; }

private:
    void makeTexts();
    void countGold(double start, double amount);
    void onGoldChanged();
    void onShop();
    void onTryAgain();
    void onLeaderboard();

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _stats;
    std::shared_ptr<engine::Image> _banner;
    std::shared_ptr<engine::Image> _newBest;
    std::shared_ptr<engine::TextField> _waveText;
    std::shared_ptr<engine::TextField> _killText;
    std::shared_ptr<engine::TextField> _killLabel;
    std::shared_ptr<engine::TextField> _goldText;
    std::shared_ptr<engine::TextField> _goldLabel;
    std::shared_ptr<hearth::StrokedButton> _shopButton;
    std::shared_ptr<hearth::StrokedButton> _tryAgainButton;
    std::shared_ptr<hearth::GpuButton> _leaderboardButton;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
    double _goldShown = 0;
    double _killsShown = 0;
    int _currentGold = 0;
    engine::TimerId _countTimer = 0;
    engine::TimerId _buttonsTimer = 0;
};

class WaveMapBonusPanel : public hearth::SizableGpuView {
public:
    void init() override;
    void updateLayout() override;

    /// Shows the unit of follower kind `type` and slides in to `y`.
    void show(const std::string& type, int y);
    void hide() {}

    const engine::Image* unitPicture() const { return _unit.get(); }

private:
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _unitLayer;
    std::shared_ptr<engine::Sprite> _textLayer;
    std::shared_ptr<engine::Image> _unit;
};

}  // namespace game
