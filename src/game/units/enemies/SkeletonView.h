#pragma once
/// A skeleton as it shows: its clip, quicker than other units' in every animation, a shadow under its back foot,
/// and its throwing hand as the muzzle of its bone.

#include <string>

#include "game/units/BaseUnitView.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

class SkeletonView : public BaseUnitView {
public:
    /// Clip ms into the throw at which the bone leaves.
    static constexpr int THROW_TIME = 587;
    static constexpr double PLAYBACK_SPEED = 1.2;

    /// Of the unit's level: the clip and its size.
    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    void renderSpriter() override;
    void positionHealthBar() override;
};

}  // namespace game
