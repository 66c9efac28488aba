#pragma once
/// A ninja as it shows: small and quick, its health bar close over its head.

#include "game/units/BaseUnitView.h"

namespace game {

class NinjaView : public BaseUnitView {
public:
    static constexpr int THROW_TIME = 660;  // clip ms into the attack at which the volley starts

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    void positionHealthBar() override;
};

}  // namespace game
