#pragma once
/// A zombomb as it shows: a lolling corpse with a lit fuse on its head, at the world's scale, a stretched shadow
/// under its back foot.

#include "game/units/BaseUnitView.h"

namespace game {

class ZombombView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
};

}  // namespace game
