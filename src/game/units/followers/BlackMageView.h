#pragma once
/// A black mage as it shows: a spectacled caster a little larger than the world's scale, its clip placed from its
/// own width and mirrored with its facing.

#include "game/units/BaseUnitView.h"

namespace game {

class BlackMageView : public BaseUnitView {
public:
    static constexpr int SHOT_TIME = 320;  // clip ms into the attack at which the fireball leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
};

}  // namespace game
