#pragma once
/// The ogre as it shows: the big "orc" clip at more than twice the world's scale, his shadow under his foot.

#include "game/units/BaseUnitView.h"

namespace game {

class OgreView : public BaseUnitView {
public:
    /// Clip ms into "attack2" at which the club lands.
    static constexpr int ATTACK_ANIM_DELAY = 547;

    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
