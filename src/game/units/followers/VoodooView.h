#pragma once
/// A voodoo as it shows: masked and dancing on the beat, at the world's scale, a stretched shadow under its big
/// foot. Its clip builds its pieces afresh at every animation, since the totem's pole and drum come and go.

#include "game/units/BaseUnitView.h"

namespace game {

class VoodooView : public BaseUnitView {
public:
    static constexpr int SHOT_TIME = 480;  // clip ms into the attack at which the spear leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    void ready() override;
    void render() override;
};

}  // namespace game
