#pragma once
/// A goblin's thrown rock: it tumbles as it flies, and a faint glow comes and goes over it. It is three quarters
/// of its thrower's size.

#include "game/units/enemies/GlowingShotView.h"

namespace game {

class GoblinRockView : public GlowingShotView {
public:
    using GlowingShotView::GlowingShotView;
    void init() override;
    void render() override;

private:
    double _spin = 0;
};

}  // namespace game
