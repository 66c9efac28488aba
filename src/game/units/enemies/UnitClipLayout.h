#pragma once
/// Where an enemy's clip, shadow and health bar sit in its view: the same few numbers for each kind, in
/// full-resolution art pixels.

#include <string>

namespace game {

class BaseUnitView;

struct UnitClipLayout {
    const char* clip;
    /// Of the world scale.
    double customScale;
    int characterWidth;
    int characterHeight;
    double pivotX;
    /// The clip's x facing right and facing left, and its y.
    double clipXRight;
    double clipXLeft;
    double clipY;
    /// The shadow's stretch, how far its middle lies from the body's as a share of the body's width, and the piece
    /// whose height it lies at.
    double shadowScale;
    double shadowX;
    const char* shadowPiece;
    /// Of the view's height: how far below the box's top the head is drawn, for art that stands short of its box,
    /// or above it (negative), for art that rises out of it. The health bar follows the head.
    double barDrop = 0;

    /// Builds the clip into the view: "idle" shown, pivot and y set, the shadow under its piece, the size, the
    /// scale, and the health bar above the head.
    void apply(BaseUnitView& view) const;
    /// The health bar above the head, wherever the base view put it.
    static void placeBar(BaseUnitView& view, double barDrop = 0);
    /// The clip's x for the facing, and the shadow under the body.
    void place(BaseUnitView& view) const;
};

}  // namespace game
