#pragma once
/// The overlay of one match, over its world: the markers at the screen's edge, the player's controls, the light of
/// the time of day, the solo panel, the settings button, the mode's scoreboard and the wave map, with the game-over
/// display at the end. It lays them out by the screen and the device, follows pads being plugged in and out,
/// updates them once per frame and passes the restart and exit of its panels and the settings button on to the
/// match.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/controls/ControlsHost.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"

namespace engine {
class TouchEvent;
}

namespace game {

class VedazovozView;

class AbstractScoreboard;
class CameraMarkers;
class EndlessGameOver;
class Game;
class GameInputs;
class SoloButtons;
class SunOverlay;
class SurvivalGameOver;
class TutorialView;
class WaveMap;

class GameHud : public engine::Object {
public:
    /// The HUD of the running match; null after `destroy`.
    static GameHud* instance() { return _instance; }
    /// The HUD's size on this screen: the match sets it before it builds the HUD.
    static inline double scale = 1;

    /// On `root`, for `game`; the controls steer through `host`.
    GameHud(Game* game, engine::DisplayObjectContainer* root, std::weak_ptr<ControlsHost> host);
    void init() override;
    void destroy() override;

    void setNoteCount(double value);
    /// Taken to the nearest whole number, halves upward.
    void setGoldCount(double value);
    void update();

    /// Adds the mode's scoreboard and starts it.
    void addScoreboard();
    /// Between waves (`killDavu` false) the map comes, advances and goes, then runs `callback`; at a lost
    /// campaign (`killDavu` true) it stays, with the hero's figure fallen.
    void showWaveMap(std::function<void()> callback = nullptr, bool killDavu = false);
    /// Slides the solo panel, the scoreboard and the settings button away (true) or back.
    void hideButtons(bool value);
    void showGameOverPanels();
    /// The share view of a lost match, on the phones that share: made once a match, sliding into the corner.
    void showShareView();
    std::shared_ptr<VedazovozView> shareView;
    void highlightNotes(bool value);
    /// Opens the tutorial's box over the HUD, at the screen's size, and gives it.
    std::shared_ptr<TutorialView> showTutorial();
    void setShowUnderlay(bool value);
    /// Never set during a match.
    bool isOverlayOpen() const { return false; }

    /// The base size of the HUD's buttons in pixels.
    int buttonSize() const { return _buttonSize; }

    std::shared_ptr<CameraMarkers> markers;
    std::shared_ptr<GameInputs> controls;
    std::shared_ptr<SunOverlay> sunOverlay;
    std::shared_ptr<SoloButtons> soloButtons;
    std::shared_ptr<hearth::GpuButton> settingsButton;
    std::shared_ptr<AbstractScoreboard> scoreboard;
    std::shared_ptr<WaveMap> waveMap;
    /// Survival's game-over panel, built with the HUD and shown at the end.
    std::shared_ptr<SurvivalGameOver> survivalGameOver;
    /// The escape run's game-over panel; none in the other modes.
    std::shared_ptr<EndlessGameOver> endlessGameOver;
    /// The tutorial's box while the tutorial runs.
    std::shared_ptr<TutorialView> tutorial;

    /// Try Again on the wave map or a game-over panel.
    engine::Signal<> restartGameClicked;
    /// The shop or Quit on the wave map or a game-over panel.
    engine::Signal<> exitGameClicked;

    const engine::Sprite& layer() const { return *_layer; }
    const engine::Quad& underlay() const { return *_underlay; }

private:
    void buildSettingsButton();
    void buildScoreboard();
    void buildWaveMap();
    void buildGameOverPanel();
    void onControllerAdded();
    void onControllerRemoved();
    void onSummonActivated(bool active);
    void onSettingsTriggered();
    void onSettingsTouched(engine::TouchEvent& event);

    static inline GameHud* _instance = nullptr;

    Game* _game;
    engine::DisplayObjectContainer* _root;
    std::weak_ptr<ControlsHost> _host;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Sprite> _markersLayer;
    std::shared_ptr<engine::Quad> _underlay;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
    int _buttonSize = 0;
};

}  // namespace game
