#pragma once
/// An imp's fireball: it leaves the imp's head as a spark and swells as it flies, to a larger ball for the bigger
/// imp, with a glow that throbs over it. Its hit box keeps the size it had when thrown.

#include "game/units/enemies/GlowingShotView.h"

namespace game {

class ImpFireballView : public GlowingShotView {
public:
    using GlowingShotView::GlowingShotView;
    void init() override;
    void render() override;

private:
    double _fullScale = 0;
};

}  // namespace game
