#pragma once
/// A goblin as it shows: its clip of the goblin's size (small, middling or big), a shadow under its small foot,
/// and, on a magical one, a glowing body.

#include <string>

#include "game/units/BaseUnitView.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

class GoblinView : public BaseUnitView {
public:
    /// Of the unit's level: the clip and its size.
    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
    /// The body piece becomes the magic one, and stays so through every animation.
    void swapMagicBody();
    /// The plain body again, on the clip's own timeline.
    void restorePlainBody();
};

}  // namespace game
