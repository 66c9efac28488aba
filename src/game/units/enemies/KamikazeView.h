#pragma once
/// A kamikaze as it shows: the drum bomb's clip, its broad shadow under the front wheel.

#include "game/units/BaseUnitView.h"

namespace game {

class KamikazeView : public BaseUnitView {
public:
    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
