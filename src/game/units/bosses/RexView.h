#pragma once
/// Rex as it shows: the beast and its rider in one big clip, set back from the body's corner, with a long shadow
/// that follows the beast's body. Only the rider flashes red when struck. The bomb or egg in the rider's hand is
/// shown while he throws and hidden once it has left.

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "game/units/BaseUnitView.h"

namespace game {

class RexView : public BaseUnitView {
public:
    static constexpr const char* BODY = "Rex_Body";
    static constexpr const char* BACK_FOOT = "Rex_LegBackFoot";
    static constexpr const char* RIDER[] = {"Rex_evildude-regular", "Rex_evildudebottom", "Rex_BadHand copy",
                                            "Rex_BadHand"};
    static constexpr const char* PROJECTILES[] = {"Rex_projectile-bomb", "Rex_projectile-egg", "rex_projectile"};

    using BaseUnitView::BaseUnitView;
    void init() override;
    void render() override;
    /// The rider is gone (swallowed).
    void hideRider();
    /// The thrown bomb or egg in the rider's hand.
    void hideProjectile(bool value = true);
    /// The rider alone flashes.
    void blinkRed() override;

    /// The beast's body piece: its drawn size times the view's scale, and its top-left from the unit's body.
    int bodyWidth = 0;
    int bodyHeight = 0;
    int bodyX = 0;
    int bodyY = 0;
    bool targetsSet = false;

private:
    /// The drawn part of the body piece, in the world.
    void measureBody();
    void hidePieces();

    bool _riderHidden = false;
    bool _projectileHidden = false;
};

}  // namespace game
