#pragma once
/// A necromancer as it shows: hunched over its staff, a little smaller than the world's scale, a stretched shadow
/// under the spectral pool at its feet.

#include "game/units/BaseUnitView.h"

namespace game {

class NecromancerView : public BaseUnitView {
public:
    static constexpr int SHOT_TIME = 1050;  // clip ms into the attack at which the bolt leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
};

}  // namespace game
