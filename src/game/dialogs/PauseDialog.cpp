/*
 * Slides a panel of buttons and settings over the match and passes on the player's choice only
 * when the panel has left again. init() builds it hidden; show() lays it out, remembers the focus,
 * pauses the music and starts the clock of the pause. choose() stores the chosen signal in
 * _signalOnClose and calls hide(), and onHidden() then restores what the choice needs, saves the
 * game and dispatches that signal. _inTransition covers both slides and _showing only the one
 * coming in; together they decide which presses count. The switches write to the save at once, but
 * the mutes are applied on closing.
 */
#include "game/dialogs/PauseDialog.h"

#include <chrono>

#include "engine/audio/SoundInstance.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/controls/GameInputs.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"
#include "game/model/WaveStats.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

// The panel's height in parts of the view's: wide screens, others, tablets (of that), square screens.
constexpr double PANEL_WIDE = 0.8;
constexpr double PANEL_NARROW = 0.75;
constexpr double PANEL_TABLET = 0.85;
constexpr double PANEL_SQUARE = 0.6;
// In parts of the panel's height.
constexpr double TITLE_TOP = 0.035;
constexpr double TITLE_HEIGHT = 0.12;
constexpr double FIRST_ROW_TOP = 0.25;
constexpr double ROW_HEIGHT = 0.15;
// Lower rows make room for a fourth one. Four crowded rows end at 0.25 + 3 * 0.12 * 1.2 + 0.12 =
// 0.802 of the panel's height, and three normal ones at 0.25 + 2 * 0.15 * 1.2 + 0.15 = 0.76.
constexpr double ROW_HEIGHT_CROWDED = 0.12;
constexpr double ROW_STEP = 1.2;  // in row heights
// In parts of the panel's width.
constexpr double ROW_LEFT = 0.125;
constexpr double ROW_RIGHT = 0.875;
constexpr double BUTTON_WIDTH = 0.2;
// A button hangs this part of its height below the panel; gaps are parts of its width.
constexpr double BUTTON_HANG = 0.2;
constexpr double GAP_THREE = 0.2;
// The smaller gap keeps four buttons within the panel: 4 * 0.2 + 3 * 0.03 = 0.89 of its width,
// against 3 * 0.2 + 2 * 0.04 = 0.68 for three.
constexpr double GAP_FOUR = 0.15;
constexpr double CAPTION_SIZE = 0.25;
constexpr double SKIP_CAPTION_SIZE = 0.85;  // of the others'

// Seconds from the show to each button's drop, by the number of buttons.
constexpr engine::Ms DROPS_THREE[] = {300ms, 600ms, 900ms};
constexpr engine::Ms DROPS_FOUR[] = {200ms, 400ms, 600ms, 800ms};

// In whole milliseconds. Only the difference between the reading in show() and the one in hide()
// is used.
double wallMs() {
    return static_cast<double>(engine::toInt(engine::clock().now().count()));
}

// Asked twice: init() makes the skip button by it, and show() asks again because the tutorial may
// have ended since.
bool tutorialRuns() {
    return Game::mode == GameMode::NORMAL && !GameModel::isTutorialComplete();
}
}  // namespace

PauseDialog::PauseDialog() = default;

// Needs _layer to exist, as the button is added to it here. Position and size come later, from
// updateLayout().
std::shared_ptr<hearth::GpuButton> PauseDialog::makeButton(const std::string& texture, const std::string& captionKey,
                                                           const char* name) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(texture),
                                                  hearth::toUpperCase(hearth::Strings::getString(captionKey)));
    button->setName(name);
    button->setFontName(hearth::GpuText::regularFontName());
    button->setFontColor(Colors::TEXT_ALMOST_BLACK);
    _layer->addChild(button);
    return button;
}

// Rows made with preventToggle serve as buttons: init() switches them on once, gives them their
// own text and takes toggled as a press.
std::shared_ptr<ToggleSwitch> PauseDialog::makeRow(const std::string& labelKey, const char* name, bool preventToggle) {
    auto row = engine::make<ToggleSwitch>(hearth::Strings::getString(labelKey), preventToggle);
    row->setName(name);
    _layer->addChild(row);
    return row;
}

void PauseDialog::init() {
    hearth::SizableGpuView::init();
    // One unit square, so that the layout can use the view's width and height directly as its
    // scales.
    _underlay = engine::make<engine::Quad>(1, 1, 0x000000);
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _background = hearth::Textures::getImage(PANEL_TEXTURE);
    _layer->addChild(_background);
    _title =
        hearth::GpuText::getRegular(1, 1, Colors::TEXT_ALMOST_BLACK, engine::HAlign::Center, engine::VAlign::Center);
    _title->setText(hearth::toUpperCase(hearth::Strings::getString("SETTINGS_TITLE")));
    _layer->addChild(_title);

    _quitButton = makeButton(RED_BUTTON, "BTN_QUIT", "quitButton");
    _quitButton->triggered.add(this, &PauseDialog::onQuit);
    _restartButton = makeButton(GOLD_BUTTON, "BTN_RESTART", "restartButton");
    _restartButton->triggered.add(this, &PauseDialog::onRestart);
    if (tutorialRuns()) {
        _skipTutorialButton = makeButton(GOLD_BUTTON, "BTN_SKIP_TUTORIAL", "skipTutorialButton");
        _skipTutorialButton->triggered.add(this, &PauseDialog::onSkipTutorial);
    }
    _resumeButton = makeButton(GREEN_BUTTON, "BTN_RESUME", "resumeButton");
    _resumeButton->triggered.add(this, &PauseDialog::onResume);

    _bgMusicToggle = makeRow("SETTINGS_MUSIC", "musicToggle");
    _bgMusicToggle->toggled.add(this, &PauseDialog::onMusicToggled);
    _fxToggle = makeRow("SETTINGS_FX", "fxToggle");
    _fxToggle->toggled.add(this, &PauseDialog::onFxToggled);
    if (hearth::DeviceUtils::onDesktop()) {
        // Editing the keys belongs to its own view; here the row is a button that shows the way.
        _bindingsButton = makeRow("LBL_KEY_BINDINGS", "bindingsButton", true);
        _bindingsButton->setEnabled(true);
        _bindingsButton->setOnText(hearth::toUpperCase(hearth::Strings::getString("BTN_EDIT")));
        _bindingsButton->toggled.add(this, [this] { bindingsClicked.dispatch(); });
    } else {
        _rateAppButton = makeRow("LBL_RATE_APP", "rateAppButton", true);
        _rateAppButton->setEnabled(true);
        _rateAppButton->setOnText(hearth::toUpperCase(hearth::Strings::getString("BTN_RATE_APP")));
        _rateAppButton->toggled.add(this, &PauseDialog::onRateApp);
        _fixedJoystickButton = makeRow("LBL_FIXED_JOYSTICK", "fixedJoystickButton");
        const auto& slot = GameModel::currentSave();
        // Without a save slot the switch starts off.
        _fixedJoystickButton->setEnabled(slot && slot->enableFixedJoystick);
        _fixedJoystickButton->toggled.add(this, &PauseDialog::onFixedJoystickToggled);
    }
    // Has to exist before updateFocusOrder(), which hands it its targets.
    _rollOver = engine::make<hearth::RollOverHandler>();
    updateFocusOrder();
    setVisible(false);
}

void PauseDialog::restoreFocus(bool selectDefault) {
    hearth::FocusLink::setTargets(_focusTargets);
    if (selectDefault) {
        hearth::FocusLink::setFocus(_resumeButton.get());
    }
}

// Controls that were not made for this device or match are null and are left out. It runs again
// when the skip button goes, so that neither the focus nor the roll-over list still names it.
void PauseDialog::updateFocusOrder() {
    std::vector<std::shared_ptr<engine::DisplayObject>> order;
    for (const auto& control : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _resumeButton, _quitButton, _restartButton, _bgMusicToggle, _fxToggle, _bindingsButton,
             _fixedJoystickButton, _rateAppButton, _skipTutorialButton}) {
        if (control) {
            order.push_back(control);
        }
    }
    _focusTargets.assign(order.begin(), order.end());
    _rollOver->setTargets(hearth::RollOverTargets(order.begin(), order.end()));
    _rollOver->enabled = true;
}

// The row from left to right. Its length, three or four, also picks the gap in updateLayout() and
// the delays in dropButtons().
std::vector<std::shared_ptr<hearth::GpuButton>> PauseDialog::buttons() const {
    std::vector<std::shared_ptr<hearth::GpuButton>> row{_quitButton, _restartButton};
    if (_skipTutorialButton) {
        row.push_back(_skipTutorialButton);
    }
    row.push_back(_resumeButton);
    return row;
}

void PauseDialog::destroy() {
    // Null when init() has not run.
    if (_rollOver) {
        _rollOver->destroy();
    }
    quitClicked.removeAll();
    resumeClicked.removeAll();
    restartClicked.removeAll();
    skipTutorialClicked.removeAll();
    removeChildren();
    hearth::SizableGpuView::destroy();
}

void PauseDialog::updateLayout() {
    const double width = viewWidth();
    const double height = viewHeight();
    _underlay->setScaleX(width);
    _underlay->setScaleY(height);

    // The tablet factor multiplies the share chosen by the width, so a tablet that is not wide
    // gets 0.75 * 0.85 = 0.6375. A square screen replaces the result outright with 0.6, tablet or
    // not.
    double panelShare = hearth::DeviceUtils::isWidescreen() ? PANEL_WIDE : PANEL_NARROW;
    if (hearth::DeviceUtils::isTablet()) {
        panelShare *= PANEL_TABLET;
    }
    if (hearth::DeviceUtils::isSquarescreen()) {
        panelShare = PANEL_SQUARE;
    }
    const auto& texture = _background->texture();
    const double panelHeight = height * panelShare;
    const double panelWidth = panelHeight * texture->width() / texture->height();
    _background->setWidth(panelWidth);
    _background->setHeight(panelHeight);
    _layer->setX((width - panelWidth) / 2);
    // During a slide the tween owns the layer's y, so a layout must not put the panel at rest
    // early.
    if (!_inTransition) {
        _layer->setY((height - panelHeight) / 2);
    }

    _title->setBoxSize(panelWidth, panelHeight * TITLE_HEIGHT);
    _title->setFontSize(panelHeight * TITLE_HEIGHT);
    _title->setPosition(0, panelHeight * TITLE_TOP);

    const auto row = buttons();
    const double buttonWidth = panelWidth * BUTTON_WIDTH;
    // In a panel 1000 wide a button is 200 wide. Three buttons with gaps of 40 take 680 and start
    // at x = 160; four with gaps of 30 take 890 and start at 55.
    const double gap = buttonWidth * (row.size() > 3 ? GAP_FOUR : GAP_THREE);
    const double rowWidth = buttonWidth * static_cast<double>(row.size()) + gap * static_cast<double>(row.size() - 1);
    double x = (panelWidth - rowWidth) / 2;
    for (const auto& button : row) {
        const auto& up = button->upState();
        const double buttonHeight = buttonWidth * up->height() / up->width();
        button->setImageSize(buttonWidth, buttonHeight);
        const double size = buttonHeight * CAPTION_SIZE;
        button->setFontSize(button == _skipTutorialButton ? size * SKIP_CAPTION_SIZE : size);
        button->setText(button->text());
        // A button 100 high on a panel 600 high starts at 600 - 80 = 520 and ends at 620, so 20 of
        // it hang below the edge.
        button->setPosition(x, panelHeight - buttonHeight * (1 - BUTTON_HANG));
        x += buttonWidth + gap;
    }

    const double rowHeight = panelHeight * (_fixedJoystickButton ? ROW_HEIGHT_CROWDED : ROW_HEIGHT);
    double y = panelHeight * FIRST_ROW_TOP;
    // A row that was not made takes no space; the next one moves up into its place.
    for (const auto& toggle : {_bgMusicToggle, _fxToggle, _rateAppButton, _bindingsButton, _fixedJoystickButton}) {
        if (!toggle) {
            continue;
        }
        toggle->setSize(static_cast<int>(engine::toInt(panelWidth * (ROW_RIGHT - ROW_LEFT))),
                        static_cast<int>(engine::toInt(rowHeight)));
        toggle->setPosition(panelWidth * ROW_LEFT, y);
        y += rowHeight * ROW_STEP;
    }
}

// Ignored during either slide, so a pause asked for while the panel is leaving has no effect.
void PauseDialog::show() {
    if (_inTransition) {
        return;
    }
    // The buttons of a quick earlier show may still be dropping: they start again from their resting places.
    for (const auto& button : buttons()) {
        // Cancelled before the skip button may be removed below, because the callbacks of the
        // drops hold plain pointers to the buttons.
        engine::tweens().cancelTarget(button.get());
    }
    // Must run before _inTransition is set, since it leaves the panel's y alone during a slide.
    // The panel and the buttons are put at rest here, and the tweens below take their end
    // positions from that.
    updateLayout();
    _inTransition = true;
    _showing = true;
    // Read before the dialog sets its own targets, which would otherwise be remembered in place of
    // the earlier ones.
    _previousTargets = hearth::FocusManager::focusTargets();
    _previousFocus = hearth::FocusManager::currentFocus();
    if (_skipTutorialButton && !tutorialRuns()) {
        removeSkipTutorial();
    }
    hearth::FocusLink::setTargets(_focusTargets);
    hearth::FocusLink::setFocus(_resumeButton.get());
    // A hide() without a choice counts as resuming.
    _signalOnClose = &resumeClicked;
    setVisible(true);
    _pauseStart = wallMs();
    Sounds::play(Sounds::STORE_PANEL_OPEN);

    // Taken before fromTo() moves the layer above the view.
    const double rest = _layer->y();
    engine::tweens().cancelTarget(_layer.get());
    engine::tweens().fromTo(this, SLIDE, {{engine::yOf(*_layer), -_background->height(), rest}},
                            {.ease = engine::Ease::QuartOut, .onComplete = [this] { onShown(); }});
    engine::tweens().fromTo(this, FADE, {{engine::alphaOf(*_underlay), 0, UNDERLAY_ALPHA}});
    if (Sounds::currentMusic) {
        Sounds::currentMusic->pause();
    }
    if (Sounds::currentPowerup) {
        Sounds::currentPowerup->pause();
    }
    if (const auto& root = GameModel::gameSaves) {
        // The switches say whether sound is on while the save holds whether it is muted, hence the
        // negation here and in the two handlers.
        _bgMusicToggle->setEnabled(!root->muteMusic);
        _fxToggle->setEnabled(!root->muteFx);
    }
    dropButtons();
}

// The pointer is reset before the two updates because both go by it: the focus order drops the
// button, and the layout spreads the remaining three with the wider gap.
void PauseDialog::removeSkipTutorial() {
    _skipTutorialButton->triggered.removeAll();
    _skipTutorialButton->removeFromParent();
    _skipTutorialButton.reset();
    updateFocusOrder();
    updateLayout();
}

// Expects the buttons at rest, since it takes each one's y as the place to return to. A button
// starts behind the panel, drops to its turning point, then comes to the front and settles at
// rest. The delays are matched to the row's length: Resume, the last in the row, starts after 900
// ms among three buttons and after 800 ms among four.
void PauseDialog::dropButtons() {
    const auto row = buttons();
    const engine::Ms* delays = row.size() > 3 ? DROPS_FOUR : DROPS_THREE;
    for (std::size_t i = 0; i < row.size(); ++i) {
        hearth::GpuButton* button = row[i].get();
        const double rest = button->y();
        const double buttonHeight = button->background().height();
        // Behind the panel until it has dropped below it.
        _layer->setChildIndex(button, 0);
        button->setY(rest + DROP_START * buttonHeight);
        engine::tweens().to(
            this, DROP, {{engine::yOf(*button), rest + DROP_TURN * buttonHeight}},
            {.delay = delays[i], .ease = engine::Ease::QuartIn, .onComplete = [this, button, rest] {
                 _layer->setChildIndex(button, _layer->numChildren() - 1);
                 engine::tweens().to(this, DROP, {{engine::yOf(*button), rest}}, {.ease = engine::Ease::QuartOut});
             }});
        // The sound is timed to follow the start of its own button's drop by SWISH_DELAY.
        Sounds::play(Sounds::STORE_SWISH, SWISH_VOLUME, delays[i] + SWISH_DELAY);
    }
}

void PauseDialog::onShown() {
    _inTransition = false;
    _showing = false;
}

// While the panel leaves, a press still gets through: hide() returns at once, but the new choice
// replaces the stored one. Resume followed by Quit within the slide therefore ends as Quit.
void PauseDialog::choose(engine::Signal<>* choice) {
    // A press while the panel is still coming in is not kept for a later close.
    if (_inTransition && _showing) {
        return;
    }
    Sounds::click();
    _signalOnClose = choice;
    hide();
}

// Stricter than choose(): it does nothing during either slide, so it cannot replace a choice
// already made.
void PauseDialog::resume() {
    if (!_inTransition) {
        onResume();
    }
}

void PauseDialog::hide() {
    if (_inTransition || !visible()) {
        return;
    }
    _inTransition = true;
    // With no targets left, the focus cannot reach the buttons of a leaving panel.
    hearth::FocusLink::setTargets({});
    if (GameModel::waveStats) {
        // The pause is counted up to the start of the slide out: shown at 5000 and closed at
        // 12000, it adds 7000 ms. Pauses add up, and without wave statistics nothing is recorded.
        GameModel::waveStats->pauseTime += wallMs() - _pauseStart;
    }
    const double rest = _layer->y();
    engine::tweens().to(this, FADE, {{engine::alphaOf(*_underlay), 0}});
    engine::tweens().to(this, SLIDE, {{engine::yOf(*_layer), -_background->height()}},
                        {.ease = engine::Ease::QuartIn, .onComplete = [this, rest] {
                             // Puts the panel back at rest for the next show; onHidden() makes the
                             // view invisible in the same call, so it is not seen there.
                             _layer->setY(rest);
                             onHidden();
                         }});
}

void PauseDialog::onHidden() {
    setVisible(false);
    _inTransition = false;
    // Applies the switches' mutes before the music below resumes, so that a newly muted track does
    // not sound for a moment.
    Sounds::updateMutes();
    // Copied and cleared before the dispatch, so that a listener which shows the dialog again does
    // not have its new default wiped.
    engine::Signal<>* choice = _signalOnClose;
    _signalOnClose = nullptr;
    // After any other choice, such as quitting or restarting, the paused sounds stay paused and
    // the earlier focus is not brought back.
    const bool resuming = choice == &resumeClicked || choice == &skipTutorialClicked;
    if (resuming) {
        if (Sounds::currentMusic) {
            Sounds::currentMusic->resume();
        }
        if (Sounds::currentPowerup) {
            Sounds::currentPowerup->resume();
        }
        // The panel that had the focus before the pause has it again.
        auto previous = _previousFocus.lock();
        hearth::FocusManager::setFocusTargets(_previousTargets, previous.get());
    }
    // Keeps the changed switches. It comes before the dispatch because a listener may leave the
    // match.
    GameModel::saveGame();
    if (choice != nullptr) {
        choice->dispatch();
    }
}

// Only the save changes here; the music is paused while the dialog shows, and the mute takes
// effect in onHidden(). Without loaded saves the switch changes nothing lasting.
void PauseDialog::onMusicToggled() {
    if (const auto& root = GameModel::gameSaves) {
        root->muteMusic = !_bgMusicToggle->enabled();
    }
}

void PauseDialog::onFxToggled() {
    if (const auto& root = GameModel::gameSaves) {
        root->muteFx = !_fxToggle->enabled();
    }
}

// With an empty address the press does nothing and the review prompt stays open. With one, the
// prompt counts as done even if no openUrl is set.
void PauseDialog::onRateApp() {
    if (!GameModel::reviewUrl.empty()) {
        if (openUrl) {
            openUrl(GameModel::reviewUrl);
        }
        GameModel::setReviewPromptComplete(true);
    }
}

void PauseDialog::onFixedJoystickToggled() {
    const bool fixed = _fixedJoystickButton->enabled();
    if (const auto& slot = GameModel::currentSave()) {
        slot->enableFixedJoystick = fixed;
    }
    // The controls follow the switch even without a save slot; the setting is then not stored.
    GameInputs::setEnableFixedJoystick(fixed);
}

}  // namespace game
