#pragma once
/// How the town drunk looks: his clip alone in his sprite, with neither health bar nor shadow.

#include "game/units/BaseUnitView.h"

namespace game {

class TownDrunkView final : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;

    void init() override;
    /// The flip for his facing, and the clip's place for it.
    void renderSpriter() override;
};

}  // namespace game
