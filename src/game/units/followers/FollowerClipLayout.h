#pragma once
/// Where a follower's clip and shadow sit in its view, and how far the clip moves when the follower turns: the
/// same few numbers for each kind.

#include <optional>

namespace game {

class BaseUnitView;

struct FollowerClipLayout {
    const char* clip;
    /// Of the world scale; none keeps the base view's.
    std::optional<double> customScale;
    /// In full-resolution art pixels.
    int characterWidth;
    int characterHeight;
    /// The clip's y, of its animation height.
    double clipY;
    /// The clip's x facing right and facing left, of the view's width.
    double clipXRight;
    double clipXLeft;
    /// The shadow's stretch, its x of its own width, and its y below the foot piece, of the clip's y. Most kinds
    /// cast one half again as wide as the foot, a tenth of it back, four fifths of the way down.
    double shadowStretch = 1.5;
    double shadowX = -0.1;
    double shadowY = 0.8;
    const char* foot;
    /// Whether the clip waits on its first pose of "idle" until the unit starts an animation.
    bool holdIdle = true;

    /// Builds the clip into the view: "idle" on, the clip's y, the shadow under the foot, the size and the scale.
    void apply(BaseUnitView& view) const;
    /// The clip's x for the facing.
    void place(BaseUnitView& view) const;
};

}  // namespace game
