#pragma once
/// A tank as it shows: a big guard with a horn-bell shield. At every turned shot an aura flashes over him and
/// the shield shows its charged picture for a moment.

#include <memory>

#include "engine/display/Image.h"
#include "game/units/BaseUnitView.h"

namespace game {

class TankView : public BaseUnitView {
public:
    static constexpr double GLOW_TIME = 100;   // game ms the charged shield shows after a turn
    static constexpr double AURA_FADE = 0.05;  // of alpha per target frame

    using BaseUnitView::BaseUnitView;
    void init() override;
    /// The base render, the shield back once its glow is over, the aura's fade and the clip's x.
    void render() override;
    /// The aura at full and the charged shield, for the next tenth of a second.
    void shieldGlow();

    double endGlowTime = 0;
    bool isGlowing = false;
    std::shared_ptr<engine::Image> auraGlow;
};

}  // namespace game
