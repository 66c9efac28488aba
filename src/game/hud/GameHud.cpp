/*
 * Builds the parts of a match's overlay on one layer and connects them to the match. `init`
 * creates them in an order that later parts rely on: the settings button measures the solo panel,
 * and the pad signals exist once the controls do. The scoreboard, game-over panel, underlay,
 * tutorial and share view join the layer later, through their own calls. `update` passes each
 * frame on to the markers, scoreboard, solo panel and controls. Clicks come back up through
 * `restartGameClicked`, `exitGameClicked` and the game's `settingsClicked`, and `destroy` undoes
 * the whole.
 */
#include "game/hud/GameHud.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/touch/Touch.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/hud/AbstractScoreboard.h"
#include "game/hud/CameraMarkers.h"
#include "game/hud/EndlessBoard.h"
#include "game/hud/EndlessGameOver.h"
#include "game/hud/HudTweens.h"
#include "game/hud/MiniMap.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/SunOverlay.h"
#include "game/hud/SurvivalBoard.h"
#include "game/hud/SurvivalGameOver.h"
#include "game/hud/TutorialView.h"
#include "game/hud/VedazovozView.h"
#include "game/hud/WaveMap.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/WaveManager.h"
#include "game/services/Social.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// The base button size: of the stage's height in big-picture mode, else of the device's touch size.
constexpr double BIG_PICTURE_BUTTON = 0.17;
// These three factors scale the device's touch size. A tablet without a square screen uses 1
// instead, and the square screen is tested first.
constexpr double SQUARE_BUTTON = 0.8;
constexpr double WIDE_BUTTON = 0.9;  // stages wider than `WIDE_STAGE`
constexpr double SMALL_BUTTON = 0.7;
constexpr int WIDE_STAGE = 800;
constexpr double SHARE_WIDTH_WIDE = 0.15;  // the share view, of the screen's width
constexpr double SHARE_WIDTH = 0.16;
constexpr engine::Ms SHARE_SLIDE{1000};
constexpr double BIG_PICTURE_PANEL = 0.7;  // the solo panel's share of the base size in big-picture mode

constexpr double SETTINGS_SCALE_DOWN = 0.9;
constexpr double SETTINGS_BIG_PICTURE = 1.2;  // the notes background's heights
constexpr double SETTINGS_OVERHANG = 0.04;    // its widths past the top and left edges

// The scoreboard's share of the stage's width: [tablet][wide].
constexpr double MINI_MAP_WIDTH[2][2] = {{0.35, 0.3}, {0.3, 0.25}};
// The first index is 1 on a tablet, the second 1 on a wide screen: a wide stage of 960 on a phone
// gives a board of 0.25 * 960 = 240.
constexpr double BOARD_WIDTH[2][2] = {{0.3, 0.25}, {0.25, 0.2}};
constexpr double WAVE_MAP_WIDE = 0.4;
constexpr double WAVE_MAP_NARROW = 0.45;

constexpr engine::Ms SLIDE_TIME{1000};
constexpr engine::Ms ADVANCE_DELAY{500};
constexpr double BETWEEN_WAVES_DURATION = 2000;
constexpr double WAVE_MAP_TOP = 0.05;
constexpr double DEFEAT_MAP_TOP = 0.2;
constexpr double UNDERLAY_ALPHA = 0.5;
constexpr engine::Ms UNDERLAY_IN{500};
constexpr engine::Ms UNDERLAY_OUT{250};
constexpr double DIMMED_BRIGHTNESS = -0.2;

}  // namespace

GameHud::GameHud(Game* game, engine::DisplayObjectContainer* root, std::weak_ptr<ControlsHost> host)
    : _game(game), _root(root), _host(std::move(host)) {}

void GameHud::init() {
    Object::init();
    _instance = this;
    SoloButtons::requests() = SoloRequests::director();
    _layer = engine::make<engine::Sprite>();
    _layer->setName("hud");
    _root->addChild(_layer);

    // Added first, so the markers are drawn beneath everything else that the HUD puts on its
    // layer.
    _markersLayer = engine::make<engine::Sprite>();
    _layer->addChild(_markersLayer);
    markers = engine::make<CameraMarkers>(_markersLayer.get(), _game);

    // The controls make their pad signals anew, so the HUD listens only after building them.
    controls = engine::make<GameInputs>(_host, hearth::Textures::getTexture(GameInputs::BASE_TEXTURE),
                                        hearth::Textures::getTexture(GameInputs::KNOB_TEXTURE));
    _layer->addChild(controls);

    // Built here but not yet on the layer: `setShowUnderlay` adds it when it is first wanted.
    _underlay = engine::make<engine::Quad>(Game::width, Game::height, 0x000000);
    _underlay->setTouchable(false);

    sunOverlay = engine::make<SunOverlay>();
    sunOverlay->setSize(Game::width, Game::height);
    _layer->addChild(sunOverlay);

    if (GameInputs::bigPictureMode) {
        // Big-picture mode goes by the stage and not by touch: a height of 1000 gives a base size
        // of 170, of which the solo panel below takes 0.7, or 119.
        _buttonSize = engine::toInt(Game::height * BIG_PICTURE_BUTTON);
    } else {
        const double touch = hearth::DeviceUtils::hitSize();
        const double factor = hearth::DeviceUtils::isSquarescreen() ? SQUARE_BUTTON
                              : hearth::DeviceUtils::isTablet()     ? 1
                              : Game::width > WIDE_STAGE            ? WIDE_BUTTON
                                                                    : SMALL_BUTTON;
        _buttonSize = engine::toInt(touch * factor);
        // Without a pad the buttons are pressed by finger, so the size passes through one more
        // step that takes the stage's height into account.
        if (!GameInputs::isControllerAttached()) {
            _buttonSize = engine::toInt(SoloButtons::touchSizeFor(_buttonSize, Game::height));
        }
    }
    // These signals belong to the class `GameInputs` and not to this HUD's `controls`, so they
    // outlive it. `destroy` has to remove this owner from each, or they would call into a dead
    // HUD.
    GameInputs::controllerAdded.add(this, &GameHud::onControllerAdded);
    GameInputs::controllerRemoved.add(this, &GameHud::onControllerRemoved);

    soloButtons = engine::make<SoloButtons>(
        GameInputs::bigPictureMode ? _buttonSize * BIG_PICTURE_PANEL : static_cast<double>(_buttonSize),
        GameInputs::isControllerAttached());
    soloButtons->waveIndexSource = [] { return WaveManager::currentWaveIndex(); };
    soloButtons->setSize(Game::width, Game::height);
    soloButtons->setMode(Game::mode);
    _layer->addChild(soloButtons);
    GameInputs::summonActivated.add(this, &GameHud::onSummonActivated);
    // The controls share ownership of the solo panel from here on; `destroy` resets this pointer
    // before it destroys the controls.
    controls->soloButtons = soloButtons;

    // Must follow the solo panel, whose notes background gives the settings button its size and
    // whose layout is finished there.
    buildSettingsButton();
    buildScoreboard();
    buildWaveMap();
    buildGameOverPanel();

    _rollOverHandler = engine::make<hearth::RollOverHandler>(
        hearth::RollOverTargets{std::static_pointer_cast<engine::DisplayObject>(settingsButton)});
    // Added after the settings button, so the map is drawn over the button and the solo panel.
    _layer->addChild(waveMap);

    // With the HUD switched off the parts are hidden but still built, so the rest of the code can
    // use them without asking. The scoreboard is not on the layer yet and keeps this setting until
    // `addScoreboard`.
    if (!GameModel::enableHud) {
        soloButtons->setVisible(false);
        settingsButton->setVisible(false);
        waveMap->setVisible(false);
        if (scoreboard) {
            scoreboard->setVisible(false);
        }
    }
}

void GameHud::buildSettingsButton() {
    settingsButton = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("hud/settings-button"));
    settingsButton->setName("settings");
    settingsButton->setScaleWhenDown(SETTINGS_SCALE_DOWN);
    const engine::Image& notes = *soloButtons->notesBg;
    if (GameInputs::bigPictureMode) {
        // One dimension is set and the other scale copied from it, which keeps the picture's
        // proportions. The copy must come before the mirroring below, or the negative sign would
        // spread to the vertical scale.
        settingsButton->setHeight(SETTINGS_BIG_PICTURE * notes.height());
        settingsButton->setScaleX(settingsButton->scaleY());
    } else {
        settingsButton->setWidth(notes.width());
        settingsButton->setScaleY(settingsButton->scaleX());
    }
    // Mirrored, so that it reaches left of its x into the corner.
    settingsButton->setScaleX(-settingsButton->scaleX());
    const double width = settingsButton->width();
    // With a width of 100 the button stands at x = 96, y = -4. Being mirrored it covers -4 to 96,
    // so 4 pixels hang over the left edge and 4 over the top.
    settingsButton->setPosition((1 - SETTINGS_OVERHANG) * width, -SETTINGS_OVERHANG * width);
    // The solo panel has to know where the button ends before it lays itself out, hence the
    // assignment first and `updateLayout` second.
    soloButtons->settingsRight = settingsButton->x();
    soloButtons->updateLayout();
    settingsButton->triggered.add(this, &GameHud::onSettingsTriggered);
    // The pointer leaving the button takes its focus along; a focused button would take the stun key's press
    // as its own and open the pause dialog.
    settingsButton->touched.add(this, &GameHud::onSettingsTouched);
    _layer->addChild(settingsButton);
}

void GameHud::onSettingsTouched(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(settingsButton.get());
    // No touch on the button in this event, or a cancelled one, counts as having left it. The
    // focus is cleared only if the button holds it, so focus elsewhere is not disturbed.
    const bool left = touch == nullptr || touch->cancelled;
    if (left && hearth::FocusManager::currentFocus() == settingsButton) {
        hearth::FocusManager::setFocus(nullptr);
    }
}

void GameHud::onSettingsTriggered() {
    Sounds::click();
    // `destroy` clears `_game`, so a late press makes its click and goes no further.
    if (_game != nullptr) {
        _game->settingsClicked.dispatch();
    }
}

// Picks the board by the match's mode and centres it. It is not put on the layer here;
// `addScoreboard` does that when the match wants it shown.
void GameHud::buildScoreboard() {
    const int tablet = hearth::DeviceUtils::isTablet() ? 1 : 0;
    const int wide = hearth::DeviceUtils::isWidescreen() ? 1 : 0;
    if (Game::mode == GameMode::NORMAL) {
        scoreboard = engine::make<MiniMap>(engine::toInt(Game::width * MINI_MAP_WIDTH[tablet][wide]));
    } else if (Game::mode == GameMode::SURVIVAL) {
        scoreboard = engine::make<SurvivalBoard>(engine::toInt(Game::width * BOARD_WIDTH[tablet][wide]));
    } else if (Game::mode == GameMode::ENDLESS) {
        scoreboard = engine::make<EndlessBoard>(engine::toInt(Game::width * BOARD_WIDTH[tablet][wide]));
    } else {
        // A mode without a board of its own shows the plain one.
        scoreboard = engine::make<AbstractScoreboard>(engine::toInt(Game::width * BOARD_WIDTH[tablet][wide]));
    }
    // The shift halves the space left over, in whole pixels: a stage of 960 and a board of 240
    // leave 720, so x is 360.
    scoreboard->setX((Game::width - engine::toInt(scoreboard->boardWidth())) >> 1);
}

void GameHud::buildWaveMap() {
    waveMap = engine::make<WaveMap>();
    // The width comes first because the centring on the next line reads it back through
    // `viewWidth`.
    waveMap->setWidth(Game::width * (hearth::DeviceUtils::isWidescreen() ? WAVE_MAP_WIDE : WAVE_MAP_NARROW));
    waveMap->setX((Game::width - waveMap->viewWidth()) >> 1);
    waveMap->tryAgainClicked.add(this, [this] { restartGameClicked.dispatch(); });
    waveMap->visitShopClicked.add(this, [this] { exitGameClicked.dispatch(); });
}

// Builds the panel ahead of time and leaves it off the layer until `showGameOverPanels`. The
// double assignment keeps the typed member for later and a common base pointer for the two
// connections below. The campaign and modes without a panel leave the pointer null.
void GameHud::buildGameOverPanel() {
    std::shared_ptr<GameOverPanel> panel;
    if (Game::mode == GameMode::SURVIVAL) {
        panel = survivalGameOver = engine::make<SurvivalGameOver>();
    } else if (Game::mode == GameMode::ENDLESS) {
        panel = endlessGameOver = engine::make<EndlessGameOver>();
    }
    if (panel) {
        panel->tryAgainClicked.add(this, [this] { restartGameClicked.dispatch(); });
        panel->visitShopClicked.add(this, [this] { exitGameClicked.dispatch(); });
    }
}

std::shared_ptr<TutorialView> GameHud::showTutorial() {
    // A tutorial still open is destroyed first, so two boxes never stand on the layer together.
    if (tutorial) {
        tutorial->destroy();
    }
    tutorial = engine::make<TutorialView>(this);
    tutorial->setSize(Game::width, Game::height);
    _layer->addChild(tutorial);
    return tutorial;
}

// Takes the HUD apart piece by piece. Most steps check for null, so a HUD that lacks a part, such
// as the share view or a game-over panel, passes through. `update` must not be called afterwards,
// as it uses the solo panel and the controls unchecked and both are reset here.
void GameHud::destroy() {
    _game = nullptr;
    // The move empties the member before the view is destroyed, so nothing that runs during its
    // `destroy` finds it through the HUD.
    if (auto view = std::move(shareView)) {
        view->destroy();
    }
    if (tutorial) {
        tutorial->destroy();
        tutorial.reset();
    }
    // Cleared only if it still points here: a newer HUD may have registered itself before this one
    // goes.
    if (_instance == this) {
        _instance = nullptr;
    }
    if (_rollOverHandler) {
        _rollOverHandler->destroy();
    }
    if (_layer) {
        // The layer is emptied and detached before the parts are destroyed, so they leave the
        // screen together.
        _layer->removeChildren();
        _layer->removeFromParent();
    }
    if (markers) {
        markers->destroy();
        markers.reset();
    }
    if (sunOverlay) {
        sunOverlay->destroy();
    }
    if (waveMap) {
        waveMap->destroy();
    }
    if (survivalGameOver) {
        survivalGameOver->destroy();
    }
    if (scoreboard) {
        scoreboard->destroy();
        scoreboard.reset();
    }
    if (endlessGameOver) {
        endlessGameOver->destroy();
    }
    if (soloButtons) {
        soloButtons->destroy();
        soloButtons.reset();
    }
    if (controls) {
        controls->soloButtons.reset();
        controls->destroy();
        controls.reset();
    }
    // The counterpart of the three `add` calls in `init`.
    GameInputs::summonActivated.removeOwner(this);
    GameInputs::controllerAdded.removeOwner(this);
    GameInputs::controllerRemoved.removeOwner(this);
    if (settingsButton) {
        settingsButton->triggered.removeOwner(this);
        settingsButton->touched.removeOwner(this);
        settingsButton.reset();
    }
    // The match's own listeners are dropped too, so no restart or exit can reach it from this HUD
    // any more.
    restartGameClicked.removeAll();
    exitGameClicked.removeAll();
    Object::destroy();
}

void GameHud::setNoteCount(double value) {
    soloButtons->setNoteCount(value);
}

void GameHud::setGoldCount(double value) {
    // Adding a half before the floor rounds halves upward on both sides of zero: 2.5 becomes 3 and
    // -2.5 becomes -2.
    soloButtons->setGoldCount(engine::toInt(std::floor(value + 0.5)));
}

void GameHud::update() {
    if (markers) {
        markers->update();
    }
    if (scoreboard) {
        scoreboard->update(_game);
    }
    soloButtons->update();
    controls->update();
}

void GameHud::addScoreboard() {
    if (!scoreboard) {
        return;
    }
    _layer->addChild(scoreboard);
    scoreboard->start();
    scoreboard->show();
}

void GameHud::showWaveMap(std::function<void()> callback, bool killDavu) {
    // The index can be below zero, when no wave has been current yet. The map then opens at 0 and
    // makes no advance.
    const int index = WaveManager::currentWaveIndex();
    // A duration of -1 stands for the lost campaign, whose map stays; between waves it is 2000.
    // The lost campaign's map also sits lower, at 0.2 in place of 0.05.
    waveMap->show(std::max(index, 0), killDavu ? -1 : BETWEEN_WAVES_DURATION, std::move(callback),
                  killDavu ? DEFEAT_MAP_TOP : WAVE_MAP_TOP);
    if (killDavu) {
        waveMap->killDavu();
    } else if (index > -1) {
        // The map first appears at the current wave and moves on half a second later, so the step
        // is seen: with index 2 it shows 2 and then advances to 3. The delay lies well inside the
        // 2000 for which the map is up.
        engine::after(this, ADVANCE_DELAY, [this, index] { waveMap->advanceTo(index + 1); });
    }
    // The tombstone at the wave of the last death appears only with a save whose campaign is not
    // complete.
    if (GameModel::currentSave() && !GameModel::currentSave()->isCampaignComplete()) {
        waveMap->showTombstone(GameModel::deathWave());
    }
}

void GameHud::hideButtons(bool value) {
    soloButtons->hide(value);
    if (scoreboard) {
        scoreboard->hide(value);
    }
    engine::TweenOptions options;
    options.ease = engine::Ease::QuartOut;
    // Away is one full height above the top edge. The way back ends at the same overhang that
    // `buildSettingsButton` used, so the two formulas must change together.
    const double y = value ? -settingsButton->height() : -SETTINGS_OVERHANG * settingsButton->width();
    engine::tweens().to(this, SLIDE_TIME, {{engine::yOf(*settingsButton), y}}, options);
}

// Clears the playing controls away, darkens the world and brings in the display that fits the
// mode. A mode with neither a wave map ending nor a panel of its own gets just the underlay and,
// where supported, the share view.
void GameHud::showGameOverPanels() {
    hideButtons(true);
    setShowUnderlay(true);
    // The campaign ends on its wave map; the other modes bring their own panels.
    if (Game::mode == GameMode::NORMAL) {
        showWaveMap(nullptr, true);
    } else if (const std::shared_ptr<GameOverPanel> panel =
                   survivalGameOver ? std::shared_ptr<GameOverPanel>(survivalGameOver) : endlessGameOver) {
        _layer->addChild(panel);
        // The size must be set before `transitionIn`: the panel makes its texts in its layout and
        // takes the distance of its drop from the view's height.
        panel->setSize(Game::width, Game::height);
        panel->transitionIn();
    }
    showShareView();
}

void GameHud::showShareView() {
    if (hearth::DeviceUtils::onDesktop() || hearth::DeviceUtils::onBB10() || !Social::isSupported()) {
        return;
    }
    // Kept after the first call, so a second call slides the same view in again from below.
    if (!shareView) {
        shareView = engine::make<VedazovozView>();
        shareView->setScreenWidth(Game::width);
        shareView->setSize(
            engine::toInt32(Game::width * (hearth::DeviceUtils::isWidescreen() ? SHARE_WIDTH_WIDE : SHARE_WIDTH)), 1);
    }
    _layer->addChild(shareView);
    const double resting = Game::height - shareView->contentHeight();
    // It starts just below the screen and ends with its lower edge on the screen's: a height of
    // 600 and a content of 90 make it travel from 600 to 510.
    shareView->setY(Game::height);
    engine::tweens().to(this, SHARE_SLIDE,
                        {{engine::Property{shareView.get(), "y", [this] { return shareView->y(); },
                                           [this](double value) { shareView->setY(value); }},
                          resting}},
                        {.delay = SHARE_SLIDE, .ease = engine::Ease::QuadOut});
}

void GameHud::highlightNotes(bool value) {
    soloButtons->highlightNotes(value);
    // Left null when `value` is false, and setting a null filter takes the dimming off again. When
    // true, the button and the scoreboard share one filter, while the solo panel does its own
    // highlighting.
    std::shared_ptr<engine::Filter> dim;
    if (value) {
        auto filter = std::make_shared<engine::ColorMatrixFilter>();
        filter->adjustBrightness(DIMMED_BRIGHTNESS);
        dim = filter;
    }
    settingsButton->setFilter(dim);
    if (scoreboard) {
        scoreboard->setFilter(dim);
    }
}

void GameHud::setShowUnderlay(bool value) {
    if (value) {
        // Index 0 puts the underlay beneath the markers and all other parts, so it darkens the
        // world and not the HUD.
        _layer->addChildAt(_underlay, 0);
        _underlay->setAlpha(0);
        _underlay->setVisible(true);
        engine::tweens().to(this, UNDERLAY_IN, {{engine::alphaOf(*_underlay), UNDERLAY_ALPHA}});
    } else {
        engine::TweenOptions options;
        // After fading out the quad stays on the layer, merely invisible, and a later call with
        // true reuses it. The callback holds its own pointer to the quad and does not need the
        // HUD.
        options.onComplete = [underlay = _underlay] { underlay->setVisible(false); };
        engine::tweens().to(this, UNDERLAY_OUT, {{engine::alphaOf(*_underlay), 0}}, std::move(options));
    }
}

void GameHud::onControllerAdded() {
    engine::log("NEW CONTROLLER!");
    soloButtons->showControllerIcons(true);
    soloButtons->updateControllerIcons();
}

void GameHud::onControllerRemoved() {
    // Pulling one of two pads leaves the icons showing; they go with the last one.
    if (GameInputs::numControllers() == 0) {
        soloButtons->showControllerIcons(false);
    }
}

void GameHud::onSummonActivated(bool active) {
    soloButtons->updateControllerIcons(active);
}

}  // namespace game
