#pragma once
/// A beholder as it shows: the floating eye's clip, its shadow on the ground well below it.

#include "game/units/BaseUnitView.h"

namespace game {

class BeholderView : public BaseUnitView {
public:
    /// Clip ms into "attack" at which the shot leaves, small and big.
    static constexpr int ATTACK_DELAY = 734;
    static constexpr int BIG_ATTACK_DELAY = 900;

    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
