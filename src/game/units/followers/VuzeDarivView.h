#pragma once
/// A meat stack as it shows: its clip at a livelier pace than most and a stretched shadow under its back foot.
/// Badly hurt, both heads look near death, and they blink as it wails out a tear.

#include "game/units/BaseUnitView.h"

namespace game {

class VuzeDarivView : public BaseUnitView {
public:
    static constexpr int WAIL_TIME = 478;  // clip ms into the attack at which the tear leaves
    /// Clip ms of an attack between which the heads blink.
    static constexpr double BLINK_START = 160;
    static constexpr double BLINK_END = 400;

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;

    bool isDamaged() const { return _isDamaged; }
    /// The near-death heads, or every piece back to its own.
    void setDamaged(bool value);
    /// The near-death heads, or (`blinking`) their blink, on top of the clip's own pieces.
    void swapDamagePieces(bool blinking = false);
    bool isBlinking() const { return _blinking; }

private:
    bool _isDamaged = false;
    /// The blinking heads are on.
    bool _blinking = false;
};

}  // namespace game
