#pragma once
/// The pause dialog of a match: Quit, Restart, Skip Tutorial (while the campaign's tutorial runs) and Resume, the
/// music and effects switches, and by build the key bindings (desktop) or the rate-the-app and fixed-stick rows
/// (phones and tablets). Its panel slides down from above the screen and its buttons drop in one by one.
///
/// While it shows it counts the time as the match's pause and holds the music; when it has slid away it applies
/// and saves the sound settings and tells its host the choice. The host pauses the match before it shows it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/dialogs/ToggleSwitch.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/FocusLink.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {
class RollOverHandler;
}

namespace game {

class PauseDialog final : public hearth::SizableGpuView {
public:
    static inline const std::string PANEL_TEXTURE = "hud/DialogBg";
    static inline const std::string RED_BUTTON = "hud/ButtonBgRed";
    static inline const std::string GOLD_BUTTON = "hud/ButtonBgGold";
    static inline const std::string GREEN_BUTTON = "hud/ButtonBgGreen";

    static constexpr double UNDERLAY_ALPHA = 0.8;
    static constexpr engine::Ms SLIDE{700};
    static constexpr engine::Ms FADE{350};
    /// Each button's drop: down behind the panel, then up in front of it.
    static constexpr engine::Ms DROP{400};
    static constexpr engine::Ms SWISH_DELAY{300};
    static constexpr double SWISH_VOLUME = 0.25;
    /// Where a dropping button starts and turns, in its heights from its resting line.
    static constexpr double DROP_START = -0.5;
    static constexpr double DROP_TURN = 0.7;

    /// Opens the page of the store's review; none: the row only clicks.
    static inline std::function<void(const std::string&)> openUrl;

    PauseDialog();
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Slides the dialog in; ignored while it slides.
    void show();
    /// Slides it out, then tells the choice (Resume when none was made); ignored while it slides or is hidden.
    void hide();
    /// As pressing Resume; ignored while it slides.
    void resume();
    /// The dialog's controls take the focus again, as when a view over it closes; with `selectDefault`, Resume.
    void restoreFocus(bool selectDefault = false) override;

    /// From the start of a show or a hide until its slide ends.
    bool inTransition() const { return _inTransition; }
    bool shown() const { return visible(); }

    engine::Signal<> quitClicked;
    engine::Signal<> resumeClicked;
    engine::Signal<> restartClicked;
    engine::Signal<> skipTutorialClicked;
    /// The key bindings row: the host opens the key sheet over the dialog.
    engine::Signal<> bindingsClicked;

    const std::shared_ptr<hearth::GpuButton>& quitButton() const { return _quitButton; }
    const std::shared_ptr<hearth::GpuButton>& restartButton() const { return _restartButton; }
    const std::shared_ptr<hearth::GpuButton>& skipTutorialButton() const { return _skipTutorialButton; }
    const std::shared_ptr<hearth::GpuButton>& resumeButton() const { return _resumeButton; }
    const std::shared_ptr<ToggleSwitch>& musicToggle() const { return _bgMusicToggle; }
    const std::shared_ptr<ToggleSwitch>& fxToggle() const { return _fxToggle; }

private:
    std::shared_ptr<hearth::GpuButton> makeButton(const std::string& texture, const std::string& captionKey,
                                                  const char* name);
    std::shared_ptr<ToggleSwitch> makeRow(const std::string& labelKey, const char* name, bool preventToggle = false);
    std::vector<std::shared_ptr<hearth::GpuButton>> buttons() const;
    void choose(engine::Signal<>* choice);
    void onQuit() { choose(&quitClicked); }
    void onRestart() { choose(&restartClicked); }
    void onSkipTutorial() { choose(&skipTutorialClicked); }
    void onResume() { choose(&resumeClicked); }
    void onMusicToggled();
    void onFxToggled();
    void onRateApp();
    void onFixedJoystickToggled();
    void onShown();
    void onHidden();
    void dropButtons();
    void removeSkipTutorial();
    void updateFocusOrder();

    std::shared_ptr<engine::Quad> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _background;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<hearth::GpuButton> _quitButton;
    std::shared_ptr<hearth::GpuButton> _restartButton;
    std::shared_ptr<hearth::GpuButton> _skipTutorialButton;
    std::shared_ptr<hearth::GpuButton> _resumeButton;
    std::shared_ptr<ToggleSwitch> _bgMusicToggle;
    std::shared_ptr<ToggleSwitch> _fxToggle;
    std::shared_ptr<ToggleSwitch> _bindingsButton;
    std::shared_ptr<ToggleSwitch> _rateAppButton;
    std::shared_ptr<ToggleSwitch> _fixedJoystickButton;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;

    bool _inTransition = false;
    /// The slide in progress is the show's.
    bool _showing = false;
    engine::Signal<>* _signalOnClose = nullptr;
    double _pauseStart = 0;
    /// Resume, Quit, Restart, the rows, Skip Tutorial: those that exist.
    hearth::FocusTargets _focusTargets;
    /// What had the focus before the dialog took it, given back on resuming.
    hearth::FocusTargets _previousTargets;
    std::weak_ptr<engine::DisplayObject> _previousFocus;
};

}  // namespace game
