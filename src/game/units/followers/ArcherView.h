#pragma once
/// An archer as it shows: its clip a little smaller than the world's scale, a stretched shadow under its small
/// shoe.

#include "game/units/BaseUnitView.h"

namespace game {

class ArcherView : public BaseUnitView {
public:
    static constexpr int SHOT_TIME = 478;  // clip ms into the attack at which the arrow leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
};

}  // namespace game
