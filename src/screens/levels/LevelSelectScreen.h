#pragma once
/// The board of the shop on which the player chooses how the next game starts: the story intro, one of the four
/// times of day of the campaign (each opens once the boss before it has fallen), the second day once the campaign
/// is won, or one of the two challenges, survival and the escape run. It shows the slot's best survival time and
/// best escape distance, and opens the leaderboards. It slides up over a dimmed backdrop; a tap on the backdrop
/// or on the board's top band closes it.
///
/// It only says what was chosen; the shop decides what follows. The one thing it writes itself is that the
/// second day's banner has been introduced.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/levels/Day2Button.h"
#include "screens/levels/LevelButton.h"

namespace hearth {
class RollOverHandler;
}

namespace game {
class SaveGameData;
}

namespace screens {

class LevelSelectScreen final : public hearth::SizableGpuView {
public:
    /// The first wave of each time of day, morning to night, and of the second day.
    static constexpr int TIME_OF_DAY_WAVES[] = {0, 5, 10, 15};
    static constexpr int DAY_TWO_WAVE = 20;

    static constexpr double BACKDROP_ALPHA = 0.6;
    static constexpr engine::Ms BACKDROP_IN{350};
    static constexpr engine::Ms SLIDE_DELAY{200};
    static constexpr engine::Ms SLIDE{700};
    static constexpr engine::Ms DAY_TWO_DELAY{1000};
    static constexpr engine::Ms DAY_TWO_SHOW{2000};
    static constexpr double DAY_TWO_START_SCALE = 1.2;

    /// Whether the time of day that starts at `startWave` can be played, given the slot's best completed wave
    /// index (-1 when none): each opens when the boss wave before it is done.
    static bool isUnlocked(int startWave, int bestCompletedWave);
    /// Whole seconds as hours, minutes and seconds: 185 is "0:03:05".
    static std::string formatSurvivalTime(double seconds);
    /// Whole metres, five digits at least, then the unit.
    static std::string formatDistance(double metres);

    void init() override;
    void destroy() override;
    void updateLayout() override;
    void transitionIn() override;
    void transitionOut() override;

    /// Locks and unlocks the times of day by the slot's progress.
    void updateData(const std::shared_ptr<game::SaveGameData>& slot);

    bool isOpen() const { return _isOpen; }
    bool inTransition() const { return _inTransition; }

    /// The first wave of the time of day chosen.
    engine::Signal<int> levelClicked;
    engine::Signal<> introClicked;
    engine::Signal<> day2Clicked;
    engine::Signal<> survivalClicked;
    engine::Signal<> endlessClicked;
    /// The board has slid away and left its parent.
    engine::Signal<> closed;

    const std::vector<std::shared_ptr<LevelButton>>& waveButtons() const { return _waveButtons; }
    const std::shared_ptr<LevelButton>& survivalButton() const { return _survivalButton; }
    const std::shared_ptr<LevelButton>& endlessButton() const { return _endlessButton; }
    const std::shared_ptr<Day2Button>& day2Button() const { return _day2Button; }
    const std::shared_ptr<hearth::GpuButton>& introButton() const { return _introButton; }

private:
    std::shared_ptr<hearth::GpuButton> makeButton(const std::string& picture, const char* name,
                                                  const std::string& pressed = "");
    void onLevel(const std::string& type);
    void onIntro() { introClicked.dispatch(); }
    void onSurvival(const std::string&) { survivalClicked.dispatch(); }
    void onEndless(const std::string&) { endlessClicked.dispatch(); }
    void onDay2() { day2Clicked.dispatch(); }
    void onSurvivalScores();
    void onEndlessScores();
    void onAchievements();
    void onBackdrop();
    void makeTexts();
    void layOutBoard(double boardWidth, double boardHeight);
    void writeScores();
    void introduceDayTwo();
    double restingY() const;

    bool _isOpen = false;
    bool _inTransition = false;
    bool _insane = false;
    bool _campaignComplete = false;
    engine::TimerId _slideTimer = 0;
    double _boardScale = 1;

    std::shared_ptr<hearth::GpuButton> _bg;
    std::shared_ptr<engine::Sprite> _board;
    std::shared_ptr<engine::Image> _boardArt;
    std::shared_ptr<engine::Image> _insaneOverlay;
    std::shared_ptr<hearth::GpuButton> _topCloseOverlay;
    std::vector<std::shared_ptr<LevelButton>> _waveButtons;
    std::shared_ptr<LevelButton> _survivalButton;
    std::shared_ptr<LevelButton> _endlessButton;
    std::shared_ptr<Day2Button> _day2Button;
    std::shared_ptr<hearth::GpuButton> _introButton;
    std::shared_ptr<hearth::GpuButton> _survivalScoreButton;
    std::shared_ptr<hearth::GpuButton> _endlessScoreButton;
    std::shared_ptr<hearth::GpuButton> _achievementsButton;
    std::shared_ptr<engine::Image> _modeTitle;
    std::shared_ptr<engine::Image> _challengesTitle;
    std::shared_ptr<engine::TextField> _survivalTime;
    std::shared_ptr<engine::TextField> _survivalLabel;
    std::shared_ptr<engine::TextField> _endlessDistance;
    std::shared_ptr<engine::TextField> _endlessLabel;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
};

}  // namespace screens
