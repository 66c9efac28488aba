#pragma once
/// A wizard as it shows: an old storm-caller whose art faces right, moving half as fast again as others, his staff
/// glowing while a bolt is ready.

#include "game/units/BaseUnitView.h"

namespace game {

class WizardView : public BaseUnitView {
public:
    static constexpr int SHOT_TIME = 120;  // clip ms into the attack at which the bolt leaves

    using BaseUnitView::BaseUnitView;
    void init() override;
    /// The base render, then the clip's x for the facing.
    void render() override;
    /// This clip's art faces right: it is mirrored while the view faces left.
    void renderSpriter() override;

    bool isStaffGlowing() const { return _isStaffGlowing; }
    /// The charged staff, or the plain one back; nothing when it does not change.
    void setStaffGlowing(bool value);

private:
    bool _isStaffGlowing = false;
};

}  // namespace game
