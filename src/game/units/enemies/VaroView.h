#pragma once
/// A varo as it shows: the brute's clip, its shadow under its back foot.

#include "game/units/BaseUnitView.h"

namespace game {

class VaroView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
