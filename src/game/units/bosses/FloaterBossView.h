#pragma once
/// The floater as it shows: its tall clip, placed by its facing, with no shadow under it since it hovers. The
/// ball between its claws is drawn by the orb, so the clip's own picture of it stays hidden but for its death.

#include <optional>

#include "engine/render/Geometry.h"
#include "game/units/BaseUnitView.h"

namespace game {

class FloaterBossView : public BaseUnitView {
public:
    static constexpr const char* BALL = "floaterboss_ball";
    static constexpr const char* HEAD = "floaterboss_head1";

    using BaseUnitView::BaseUnitView;
    void init() override;
    void renderSpriter() override;
    void positionHealthBar() override;

    /// Where the middle of the ball is in the world, with its turn and scale on the clip; none before it shows.
    struct BallPlace {
        engine::Point center;
        double rotation = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    std::optional<BallPlace> ballPlace(double ballWidth, double ballHeight) const;
    /// The maw, where the fan leaves: half across the head piece and 0.7 down it, in the world.
    std::optional<engine::Point> maw() const;

    bool showOrbPiece = false;
};

}  // namespace game
