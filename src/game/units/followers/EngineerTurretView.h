#pragma once
/// A turret as it shows: a tripod that never turns round, whose gun the view swings itself toward the turret's
/// target. The gun goes back to the clip for the turret's collapse. It shows no health bar: its shots are its life.

#include "game/units/BaseUnitView.h"

namespace game {

class EngineerTurretView : public BaseUnitView {
public:
    static constexpr const char* GUN = "turret_gun";

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;

    /// Where the gun points, as `Body::getAngleToPoint` gives it (0: to the right).
    double aimAngle() const { return _aimAngle; }
    void setAimAngle(double value);
    /// The gun falls with the rest of the clip.
    void releaseTurretHead();

private:
    double _aimAngle = 0;
    engine::Image* turretGun = nullptr;
};

}  // namespace game
