#pragma once
/// A storm knight as it shows: its clip at a brisk pace and a shadow under its big boot. When its sword is charged
/// the head and the sword hand glow.

#include "game/units/BaseUnitView.h"

namespace game {

class StormKnightView : public BaseUnitView {
public:
    static constexpr int BOLT_TIME = 300;   // clip ms into the attack at which the bolt leaves
    static constexpr int THROW_TIME = 588;  // clip ms into "attack2" at which the sword leaves
    static constexpr double PLAYBACK_SPEED = 1.2;

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    /// The charged head and sword, or the plain ones.
    void powerSword(bool value);
};

}  // namespace game
