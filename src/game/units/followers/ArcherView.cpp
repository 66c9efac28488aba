/*
 * Shows the archer through one constant layout: `init` sets the moment the arrow leaves and
 * applies the layout once, and `render` places the clip by it again each frame.
 */
#include "game/units/followers/ArcherView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "archer",
                                .customScale = 0.85,
                                .characterWidth = 170,
                                .characterHeight = 240,
                                .clipY = -0.1,
                                .clipXRight = 1.5,
                                .clipXLeft = -0.5,
                                .foot = "Archer-pieces_shoesmall"};
}  // namespace

void ArcherView::init() {
    BaseUnitView::init();
    attackAnimDelay = SHOT_TIME;
    LAYOUT.apply(*this);
}

// The base frame goes first, so the layout has the last word on where the clip stands.
void ArcherView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

}  // namespace game
