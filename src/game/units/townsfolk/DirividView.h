#pragma once
/// How the town pet looks: its clip alone in its sprite, with neither health bar nor shadow. Its art faces right,
/// so unlike the other units it is mirrored while it faces left.

#include "game/units/BaseUnitView.h"

namespace game {

class DirividView final : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;

    void init() override;
    /// The flip for the art's own facing, and the clip's place for it.
    void renderSpriter() override;
};

}  // namespace game
