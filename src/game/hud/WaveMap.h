#pragma once
/// The map of the day's waves, dropped in from the top of the screen in the campaign: for a few seconds after each
/// won wave, and for good when the hero falls. A strip of wave squares scrolls under a small figure of the hero
/// standing on the current wave; the title names the time of day; boss waves carry a skull, waves that unlock a
/// unit a badge, and the furthest earlier defeat a tombstone. Winning a bonus wave unlocks its unit here, and at
/// a defeat a tombstone drops onto the current wave and the stats panel with the ways out slides out below.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class WaveIcon;
class WaveMapBonusPanel;
class WaveMapStatsPanel;

class WaveMap : public hearth::SizableGpuView {
public:
    /// Wall ms from a show to the hide, whatever positive duration the show is given.
    static constexpr double SHOW_TIME = 3750;
    static constexpr int CAMPAIGN_WAVES = 21;
    static constexpr int DAY2_WAVES = 99;

    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Drops the map in standing on `index` (-1: where it stands). A positive `duration` hides it again after
    /// `SHOW_TIME` and then runs `callback`; otherwise it stays. `yOffset` is where it stops, in map heights.
    void show(int index = -1, double duration = 3000, std::function<void()> callback = nullptr, double yOffset = 0.05);
    /// Wins the current wave and scrolls on to `index`.
    void advanceTo(int index);
    /// A still tombstone on the furthest earlier defeat, while it lies ahead.
    void showTombstone(int index = 0);
    /// The defeat: the hero's figure fades, a tombstone falls, the stats panel comes, and the map stays.
    void killDavu();

    int currentIndex() const { return _currentIndex; }
    void setCurrentIndex(int value);
    bool isDavuDead() const { return _isDavuDead; }
    /// Whether the hide timer is pending.
    bool hidePending() const { return _hideTimer != 0; }
    int topY() const { return _topY; }

    const std::vector<std::shared_ptr<WaveIcon>>& waveIcons() const { return _waveIcons; }
    const std::string& title() const { return _titleText; }
    const engine::Sprite& strip() const { return *_strip; }
    const engine::Image& davu() const { return *_davu; }
    const std::shared_ptr<WaveMapStatsPanel>& statsDropdown() const { return _statsDropdown; }
    const std::shared_ptr<WaveMapBonusPanel>& bonusDropdown() const { return _bonusDropdown; }

    engine::Signal<> tryAgainClicked;
    engine::Signal<> visitShopClicked;

private:
    void hide();
    void onHidden();
    void refreshTitle();
    void onUnlockComplete(WaveIcon* icon);
    void bump();
    double stripX(int index) const;

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _stripLayer;
    std::shared_ptr<engine::Sprite> _strip;
    std::shared_ptr<engine::Image> _line;
    std::shared_ptr<engine::Image> _davu;
    std::shared_ptr<engine::DisplayObject> _title;
    std::string _titleText;
    std::vector<std::shared_ptr<WaveIcon>> _waveIcons;
    std::shared_ptr<WaveMapBonusPanel> _bonusDropdown;
    std::shared_ptr<WaveMapStatsPanel> _statsDropdown;
    std::function<void()> _callback;
    int _currentIndex = 0;
    double _startX = 0;
    int _iconWidth = 0;
    int _iconSpacing = 0;
    int _topY = 0;
    bool _isDavuDead = false;
    engine::TimerId _hideTimer = 0;
    engine::TweenId _hideTween = 0;
    engine::TweenId _stripTween = 0;
};

}  // namespace game
