#pragma once
/// Dreadback as he shows: a broad gunner whose art faces right, so his clip is mirrored the other way from
/// everyone else's; his health bar floats high over the cannon, and his cage is stretched to his wide stance.

#include "game/units/BaseUnitView.h"

namespace game {

class DreadbackView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    /// The bar at the base's x, three of its heights above his top.
    void positionHealthBar() override;
    /// The base render, then the clip mirrored for art that faces right and placed for the facing.
    void render() override;
    /// The base cage, stretched over the whole clip while it is locked.
    void lockCage(bool lock) override;
};

}  // namespace game
