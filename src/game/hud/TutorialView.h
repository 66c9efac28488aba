#pragma once
/// The tutorial's guide: a goblin at the bottom left with a text box, a title tab and an OK button, and arrows over
/// everything that point at the HUD's controls. It plays one step of the tutorial at a time, a text after another;
/// for each text it sets up the HUD and the hero (notes, the solos allowed, highlights), then waits for OK or for
/// the hero's solo. When a step's texts are through it docks at the screen's corner and reports the step.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/ui/StrokedButton.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class GameHud;

class TutorialView final : public hearth::SizableGpuView {
public:
    static constexpr engine::Ms BOX_SLIDE_IN{700};
    static constexpr engine::Ms BOX_DOCK{350};
    static constexpr engine::Ms TEXT_FADE{350};
    static constexpr engine::Ms ARROW_FADE{700};
    static constexpr engine::Ms ARROW_DELAY{1000};
    /// Step 1's slow recharge, in notes a frame, and its cap while the counter is shown.
    static constexpr double SLOW_RECHARGE = 0.005;
    static constexpr int FIRST_NOTE_CAP = 9;
    /// The notes given for the summon and the attack solo.
    static constexpr int SOLO_NOTES = 10;
    static constexpr int PART_STUN_COMBO = 3;
    static constexpr int FULL_STUN_COMBO = 5;

    /// `hud` is the match's HUD, whose controls and solo panel the steps switch.
    explicit TutorialView(GameHud* hud) : _hud(hud) {}
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Shows step `index` from its first text; nothing once destroyed.
    void showIndex(int index);
    /// OK: the next text; nothing before the first step shows, while the box waits for a solo, or once destroyed.
    void onOkClicked();
    /// The hero started a solo.
    void onSoloStarted();

    /// The step whose texts are through, once docked.
    engine::Signal<int> stepCompleted;

    /// The texts of a step, by locale key, with the suffix of this build's controls.
    static std::vector<std::string> stepKeys(int step, const std::string& suffix);
    /// "_DESKTOP" on desktop, else "_CONTROLLER" with a pad or the big-picture mode, else none.
    static std::string modeSuffix(bool desktop, bool controllerMode);

    int index() const { return _index; }
    int subIndex() const { return _subIndex; }
    bool isDestroyed() const { return _isDestroyed; }
    bool waitingForSolo() const { return _waitingForSolo; }
    bool docked() const { return _docked; }
    bool shown() const { return _index >= 0; }
    const std::string& suffix() const { return _suffix; }
    const std::string& currentText() const { return _currentText; }
    const std::shared_ptr<hearth::StrokedButton>& okButton() const { return _okButton; }

private:
    /// The solo panel's bottom bar where it rests, in the view; empty without one.
    engine::Rect restingBar() const;
    void advance();
    void showText();
    void runActions();
    void dock();
    void leave();
    void waitForSolo();
    void addArrow(double x, double y, double angleDegrees);
    void removeArrows();
    void pointAtStun();
    void chargeStun();

    GameHud* _hud;
    std::vector<std::vector<std::string>> _steps;
    std::string _suffix;
    bool _controllerMode = false;
    std::shared_ptr<engine::Sprite> _box;
    std::shared_ptr<engine::Image> _goblin;
    std::shared_ptr<engine::NineSliceImage> _textBox;
    std::shared_ptr<engine::Image> _titleBg;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<hearth::StrokedButton> _okButton;
    std::shared_ptr<engine::DisplayObject> _text;
    std::string _currentText;
    std::shared_ptr<engine::Sprite> _arrowLayer;
    int _index = -1;
    int _subIndex = 0;
    int _maxSubIndex = 0;
    int _arrowSize = 0;
    /// The line the box stands on: the screen's bottom, or the top of the bottom bar.
    double _bottom = 0;
    bool _isDestroyed = false;
    bool _waitingForSolo = false;
    bool _docked = false;
};

}  // namespace game
