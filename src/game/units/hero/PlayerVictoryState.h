#pragma once
/// The end of the campaign: with the final boss fallen, the hero walks up to where it lay, head-bangs to the title
/// tune while the camera closes in, and five seconds of game time later the match is won. A solo still playing
/// ends before the walk begins, and none starts after.

#include <memory>

#include "engine/render/Geometry.h"
#include "game/units/states/UnitState.h"

namespace game {

class Entity;
class Player;

class PlayerVictoryState final : public UnitState {
public:
    /// The victory clip loops between these clip ms once it has played from the start.
    static constexpr int LOOP_START = 300;
    static constexpr int LOOP_END = 899;
    static constexpr double CLIP_SPEED = 0.65;
    /// Game ms from the head-bang to the win.
    static constexpr double WIN_DELAY = 5000;

    explicit PlayerVictoryState(Player* hero);
    void enter() override;
    void exit() override;
    void update(double time) override;
    void releaseReferences() override;

    /// Where the hero head-bangs; the fallen boss's place when one is known, else where the hero stands.
    engine::Point victoryPt;
    double slowDistance = 0;
    double moveAngle = 0;
    /// The head-bang has begun.
    bool soloStarted = false;
    /// The fallen final boss, set by whoever ends the campaign before the victory begins.
    std::shared_ptr<Entity> finalBoss;

private:
    void startHeadbang();
    void loop();
    void win();

    Player* _hero;
};

}  // namespace game
