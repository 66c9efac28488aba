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
    /// The cannon's mouth, where its flash bursts, from the body's top left: it moves with every pose and facing.
    std::optional<engine::Point> attackPoint() const override;

private:
    /// The clip's x for his facing.
    double clipX() const;
};

}  // namespace game
