#pragma once
/// The hero's entrance. In the campaign the hero fades in at its front door and walks down onto the street; in
/// survival it fades in at the arena's heart; in the escape run it stands there, looks scared once the controls
/// come on, and the first push of the stick sets the run going. Enemies cannot see a spawning hero and the solo
/// buttons stay off.

#include <memory>

#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "game/units/states/UnitState.h"

namespace game {

class Player;

class PlayerSpawnState final : public UnitState {
public:
    explicit PlayerSpawnState(Player* hero);
    void enter() override;
    void exit() override;
    void update(double time) override;

    /// The escape run: a push of the stick may start it.
    bool checkJoystick = false;

private:
    void fadeIn();
    void walkIn();
    void showScared();
    void onAnimationComplete();
    void endSpawn();

    Player* _hero;
    double _endY = 0;
};

}  // namespace game
