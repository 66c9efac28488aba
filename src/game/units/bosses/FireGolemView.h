#pragma once
/// The fire golem as it shows: its big clip, placed by its facing, with a wide shadow under its front foot.

#include "game/units/BaseUnitView.h"

namespace game {

class FireGolemView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
