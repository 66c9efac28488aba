#pragma once
/// How an enemy moves in survival: always after the hero. Each keeps a point of its own near him and, once close,
/// circles sideways about it, changing side now and then; some goblins, imps and skeletons instead hold the spot
/// where they came in until the hero comes near. It attacks whatever enters its reach while wholly on screen and
/// not hidden under the top bar of the HUD.

#include <optional>
#include <string>

#include "engine/render/Geometry.h"
#include "game/units/states/UnitState.h"

namespace game {

class EnemyStrafeMoveState : public UnitState {
public:
    static constexpr const char* STRAFE_LEFT = "strafeLeft";
    static constexpr const char* STRAFE_RIGHT = "strafeRight";
    /// Game ms between two moves of the unit's point near the hero, and between two changes of side.
    static constexpr double TARGET_INTERVAL = 2000;
    static constexpr double STRAFE_INTERVAL = 6000;

    /// Draws the unit's own offsets; a goblin, imp or skeleton may decide to camp.
    explicit EnemyStrafeMoveState(BaseUnit* unit);
    void init() override;

    void enter() override;
    void exit() override;
    void update(double time) override;

    double lastTargetCheck = 0;
    double lastStrafeChange = 0;
    engine::Point targetPt;
    /// Each in [-1, 1), fixed for the unit's life.
    double xOffset = 0;
    double yOffset = 0;
    std::string strafeDir = STRAFE_LEFT;
    /// Where a camper waits, once taken.
    std::optional<engine::Point> campPt;

protected:
    void cacheCampPt();
    void attackTarget();
    void changeStrafeDir();
    /// Runs along (dx, dy), or a quarter turn from it to circle.
    void moveTowards(bool strafe = false);
    void updateTarget();

private:
    bool _campPending = false;
};

}  // namespace game
