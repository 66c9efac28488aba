#pragma once
/// One match, in one of the three modes: the campaign (with its second day), survival or the escape run. At its
/// start it fixes the world's scale and speed, builds the layers of the world and of the screen, and makes the
/// world, the ground, the hero, the camera, the screen effects, the HUD and the director. Each frame it runs the
/// match in a fixed order around the entity passes. It schedules the end when the hero, or in the campaign the
/// fountain, dies, and it offers the screen shake and the particle layers to the rest of the match.
///
/// The screen that hosts it builds it, adds it to the display, starts it, listens to its signals, and at the end
/// stops and destroys it.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/core/Game.h"

namespace engine {
class ParticleSystem;
class TouchEvent;
}  // namespace engine

namespace game {

class Camera;
class EffectsManager;
class GameHud;
class GameManager;
class Player;

class RiffwardenGame final : public Game {
public:
    /// One unit in high-definition art pixels.
    static constexpr int BASE_UNIT_ART = 330;
    /// The escape run sees the world from nearer.
    static constexpr double ENDLESS_UNIT_FACTOR = 1.2;
    /// An insane campaign runs faster.
    static constexpr double INSANE_SPEED_FACTOR = 1.2;
    /// The HUD's scale over the device's screen scale.
    static constexpr double HUD_SCALE_FACTOR = 1.2;
    /// Game ms from the fatal death to the game over.
    static constexpr double GAME_OVER_DELAY = 2500;
    /// The hero's walk strength: below the dead zone it stands, else it lies within these.
    static constexpr double WALK_DEAD_ZONE = 0.2;
    static constexpr double MIN_WALK_FACTOR = 0.25;
    static constexpr double MAX_WALK_FACTOR = 1;
    /// Where the camera holds the hero, in parts of the screen: wide screens, square screens in the campaign.
    static constexpr double CAMERA_OFFSET_X = 0.05;
    static constexpr double SQUARE_CAMERA_OFFSET_X = 0.1;
    /// The screen shake: its jolt in units, its vertical share.
    static constexpr double SHAKE_SIZE = 0.1;
    static constexpr double SHAKE_VERTICAL = 0.35;
    /// Layers drawn at just under full alpha.
    static constexpr double LAYER_ALPHA = 0.999;

    /// The running match as this kind; none between matches.
    static RiffwardenGame* current();

    RiffwardenGame(engine::Stage* stage, std::string mode);
    ~RiffwardenGame() override;

    /// Builds the world, the hero, the camera, the effects, the HUD and the director, and starts the mode.
    void start() override;
    /// Tears the match down: layers, ground, effects, director, camera, HUD, then every entity.
    void stop() override;

    /// A unit goes to its layer whatever is asked: a follower joins in the spawn layer, any other unit in the
    /// units layer; the rest go to `container`, or the world.
    std::shared_ptr<Entity> addEntity(const std::shared_ptr<Entity>& entity,
                                      engine::DisplayObjectContainer* container = nullptr) override;
    engine::DisplayObjectContainer* projectileLayer() override { return particleLayer.get(); }
    /// Over everything in the world, or (`useTopLayer` false) under the units.
    void addParticleSystem(const std::shared_ptr<engine::ParticleSystem>& system, bool useTopLayer = true);
    /// Jolts the world `numShakes` times, `delayMs` wall ms apart, alternately forward and back.
    void shake(double scale = 1, int numShakes = 10, int delayMs = 50);
    /// The hero or the fountain has died: the death music, then the game over in game time. Once a match.
    void scheduleEndGame();

    /// The hero's walk strength for the controls' analog value: none in the dead zone, else within its range.
    static double walkFactorOf(double analogValue);

    /// A back while the match is paused: the host resumes it from its dialog.
    engine::Signal<> resumeRequested;

    /// The end is scheduled; set together with `isEnding`.
    bool endGamePending = false;

    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<EffectsManager> effects;
    std::shared_ptr<GameHud> hud;
    std::shared_ptr<GameManager> manager;

    // The screen's layers, bottom to top.
    std::shared_ptr<engine::Sprite> bgLayer;
    std::shared_ptr<engine::Sprite> hudLayer;
    std::shared_ptr<engine::Sprite> effectsLayer;
    // The world's layers, bottom to top (the ground's own sprite lies between the townsfolk and the explosions).
    std::shared_ptr<engine::Sprite> townLayerBottom;
    std::shared_ptr<engine::Sprite> forestLayer;
    std::shared_ptr<engine::Sprite> friendsLayer;
    std::shared_ptr<engine::Sprite> explodeLayer;
    std::shared_ptr<engine::Sprite> groundTopLayer;
    std::shared_ptr<engine::Sprite> itemsLayer;
    std::shared_ptr<engine::Sprite> unitsSpawnLayer;
    std::shared_ptr<engine::Sprite> bottomParticleLayer;
    std::shared_ptr<engine::Sprite> unitsLayer;
    std::shared_ptr<engine::Sprite> townLayerTop;
    std::shared_ptr<engine::Sprite> floatsLayer;
    std::shared_ptr<engine::Sprite> particleLayer;

protected:
    void updateFrame() override;

private:
    void fixWorldScale();
    void buildLayers();
    class Controls;

    void buildGround();
    void sizeWorld();
    void buildHero();
    void buildHud();
    void stopGround();
    void stopHud();
    void steerHero();
    void sortUnits();
    void onTouch(engine::TouchEvent& event);
    void onFountainDied();
    void showGameOver();
    void onHudRestart();
    void onHudExit();
    void jolt(double dx, double dy);
    std::shared_ptr<Controls> _controls;

    static std::shared_ptr<engine::Sprite> makeLayer(engine::DisplayObjectContainer& parent, const char* name = "",
                                                     double alpha = 1);
};

}  // namespace game
