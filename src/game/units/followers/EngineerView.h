#pragma once
/// An engineer as it shows: its clip a little smaller than the world's scale and a stretched shadow under its big
/// boot. Its clip builds its pieces afresh with every animation.

#include "game/units/BaseUnitView.h"

namespace game {

class EngineerView : public BaseUnitView {
public:
    static constexpr int THROW_TIME = 310;  // clip ms into the attack at which the wrench leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void ready() override;
    void render() override;
};

}  // namespace game
