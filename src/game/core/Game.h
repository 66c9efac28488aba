#pragma once
/// The running match: it owns the match's entities and drives them once per display frame, and its class-wide
/// members hold the frame clock and the world's scale that every moving part of the match reads. One match exists
/// at a time. The concrete match derives from it, builds the world and runs its own order of the frame around the
/// entity pass.
///
/// The frame clock turns wall time into game time: it runs only while the match ticks, a solo or a boss's death
/// slows it, an insane campaign or the escape run speeds it up, and no frame moves it by more than 100 ms. Motion
/// is scaled by the frame factor, the frame's game time over a 17 ms frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Stage.h"
#include "game/core/Entity.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class Body;

class Game : public hearth::SizableGpuView {
public:
    /// Milliseconds of one frame at the target rate.
    static constexpr double frameTarget = 17;
    /// No frame moves game time further, in game ms.
    static constexpr double MAX_FRAME_DELTA = 100;
    /// The world placeholder's size until the concrete match builds its world, in pixels.
    static constexpr int PLACEHOLDER_WORLD_WIDTH = 800;
    static constexpr int PLACEHOLDER_WORLD_HEIGHT = 600;

    /// The running match; set when it is made, cleared by its `destroy`.
    static Game* game;
    /// Game ms of this frame: wall ms times the slow and fast factors, at most 100.
    static inline double frameDelta = 0;
    /// Wall ms since the previous tick.
    static inline double timeDelta = 0;
    /// `frameDelta` over `frameTarget`; 0 when no time passed.
    static inline double frameFactor = 1;
    /// Solos (0.1), a boss's death (0.7, 0.5), the escape run (1.1 and up); 1 otherwise.
    static inline double slowFactor = 1;
    /// Fixed at the match's start: 1, 1.2 in an insane campaign.
    static inline double fastFactor = 1;
    /// From art pixels to screen pixels for this match.
    static inline double scale = 1;
    /// The loaded art's scale: 1 in high definition, 0.5 otherwise; the match sets it from its textures.
    static inline double textureScale = 1;
    /// Match time in game ms; 0 at `start`.
    static inline double time = 0;
    static inline std::string mode = "normal";
    /// The base movement speed; the tuning's during a match.
    static inline double moveSpeed = 10;
    static inline int width = 0;
    static inline int height = 0;
    static inline double mouseX = 0;
    static inline double mouseY = 0;
    static inline engine::Stage* stage = nullptr;
    /// Its body's place is the offset of everything in the world, its size the world's.
    static inline std::shared_ptr<Entity> world;
    static inline std::shared_ptr<engine::Sprite> worldSprite;

    /// The match's unit of length in screen pixels: every distance, range and speed is a multiple of it.
    static int unitSize() { return _unitSize; }
    /// Stores the value cut to a whole number.
    static void setUnitSize(double value);

    /// On `stage`, in `mode` (none: the mode stays). The match is paused until `start`.
    Game(engine::Stage* stage, std::string mode = "");
    ~Game() override;
    void init() override;

    /// Runs the clock from now, from match time 0.
    virtual void start();
    void pause(bool value) { isPaused = value; }
    /// Tears the match down: every entity reset, destroyed and let go of, every listener of the match's
    /// signals dropped, the game-time scheduler emptied.
    virtual void stop();
    void destroy() override;
    /// Game over: `ended` goes out once, to whoever listens now.
    void endGame();
    void winGame();

    /// Adds the entity to the match, and its sprite to `container` (none: the game itself) at its body's place.
    /// Entities it makes join the same way; it leaves when destroyed.
    virtual std::shared_ptr<Entity> addEntity(const std::shared_ptr<Entity>& entity,
                                              engine::DisplayObjectContainer* container = nullptr);
    const EntityList& entities() const { return _entities; }

    /// Where projectiles are shown: the match's topmost world layer (none: the game itself).
    virtual engine::DisplayObjectContainer* projectileLayer() { return nullptr; }
    /// Whether the body shows in the camera's view (`whole`: entirely); true while the match has no camera.
    virtual bool checkVisibility(const Body& body, bool whole = false) const;

    /// One frame of the match, as the display's frame event runs it.
    void tick();

    bool isPaused = true;
    /// The concrete match has scheduled the end; the host screen reads it.
    bool isEnding = false;

    engine::Signal<> ended;
    engine::Signal<> won;
    engine::Signal<> exitGameClicked;
    engine::Signal<> restartGameClicked;
    engine::Signal<> settingsClicked;

protected:
    /// The update pass: every entity in the list when it starts, last to first, each once; one that leaves
    /// during it is not visited after, one that joins waits for the next frame.
    virtual void updateFrame();
    /// The render pass, in the same order.
    virtual void renderFrame();

private:
    void visitEntities(void (Entity::*step)());
    void onEntityDestroyed(Entity& entity);
    void onEntityCreated(const std::shared_ptr<Entity>& entity, engine::DisplayObjectContainer* container);
    void removeFromList(Entity& entity);

    static inline int _unitSize = 0;

    engine::Stage* _stage;
    std::string _mode;
    /// Wall ms of the previous tick.
    double _lastTick = 0;
    EntityList _entities;
};

}  // namespace game
