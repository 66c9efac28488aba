#pragma once
/// The director of one match. It starts the town and the waves, pays the hero's notes for solos and keeps the
/// followers summoned during a solo until it ends, decides every frame which solo buttons may be pressed, reacts to
/// each completed wave of the campaign (progress and gold banked, time of day and music moved on, the wave map, the
/// next wave, the caged guest of the tenth wave) and leads the hero into victory after the twentieth.
///
/// The solo and shared-screen operations are class-wide: the HUD and the controls call them without holding the
/// director. Only one match exists at a time, and its director's scope is reset at its end, so nothing of one
/// match reaches the next.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
class SoundInstance;
class DisplayObject;
}  // namespace engine

namespace game {

class Camera;
class GameHud;
class Player;
class RiffwardenGame;

class GameManager : public engine::Object {
public:
    /// Game ms from the start to the mode's scoreboard.
    static constexpr double SCOREBOARD_DELAY = 3500;
    /// Game ms from the first ogre's fall to the offer to share it.
    static constexpr double OGRE_SHARE_DELAY = 3500;
    /// The wave whose boss is the ogre, and the wave that frees the caged guest.
    static constexpr int OGRE_WAVE = 4;
    static constexpr int GUEST_RESCUE_WAVE = 9;
    /// The campaign's last wave.
    static constexpr int LAST_CAMPAIGN_WAVE = 19;

    /// Directs `game`; becomes the running director.
    explicit GameManager(RiffwardenGame* game);
    ~GameManager() override;

    /// Builds the town and the waves and starts the mode.
    void start();
    /// Once a frame, after every entity: the town and the waves while the hero lives, and the solo buttons.
    void update();
    /// Ends the director's scope: the stack, its listeners and calls, and the town and wave directors.
    void destroy() override;

    /// A wave is cleared: a running solo ends, the HUD's buttons go and the wave map follows.
    void showWaveComplete();

    /// The developer setting for the demo start; off in every build for players.
    static inline bool demo = false;
    /// Three dwarves, a kamikaze beside the hero every 3 s, and the slot's tutorial marked done.
    void addDemoStuff();

    /// Pays for a follower of `type` and starts (or chains) the hero's summon solo; the follower comes when it
    /// ends. `button` places the floating cost on the HUD.
    static void summonSolo(const std::string& type, const engine::DisplayObject* button = nullptr);
    /// Pays for a power solo of `type`; it lasts as long as the power-up tune.
    static void powerSolo(const std::string& type, const engine::DisplayObject* button = nullptr);
    static void stunSolo();
    /// A controller other than the first asks for a follower of its own (`goForward`: the next one in the party).
    static void selectCoopFollower(int controllerIndex, bool goForward);
    static void removeCoopPlayer(int index);

    /// The running director; none between matches.
    static GameManager* instance() { return _instance; }
    static RiffwardenGame* game() { return _game; }
    static const std::shared_ptr<Player>& player() { return _player; }
    /// Follower kinds paid for during a solo and not yet added, in the order summoned.
    static const std::vector<std::string>& summonSoloStack() { return _summonSoloStack; }
    static const std::vector<int>& activeControllers() { return _activeControllers; }

    /// Asks the host screen to offer sharing after the first ogre.
    engine::Signal<> showOgreShareScreen;

private:
    void onWaveStarted(int index);
    void onWaveCompleted(int index);
    void winGame();
    void onWaveCompleteClosed();
    void startNextWave();
    void startWaveSounds();
    void rescueGuest();
    void onSoloComplete();
    /// A solo still playing ends now, and its stacked followers come at once.
    void endRunningSolo();
    void onPowerSoloComplete();
    void applyStackedSolos();
    void addScoreboard();
    void gateSolos();
    static void floatCost(double cost, const engine::DisplayObject* button, double dx, double dy);

    static inline GameManager* _instance = nullptr;
    static inline RiffwardenGame* _game = nullptr;
    static inline std::shared_ptr<Player> _player;
    static inline std::vector<std::string> _summonSoloStack;
    static inline std::vector<int> _activeControllers;

    std::shared_ptr<GameHud> _hud;
    std::shared_ptr<Camera> _camera;
    std::shared_ptr<engine::SoundInstance> _prevMusic;
    bool _wavesBegun = false;
};

}  // namespace game
