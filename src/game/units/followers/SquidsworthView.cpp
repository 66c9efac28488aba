/*
 * Dresses the base view with one shared layout: init applies it once the base is set up, and
 * render places the clip again after the base render, since its x depends on the facing.
 */
#include "game/units/followers/SquidsworthView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "squidsworth",
                                .characterWidth = 200,
                                .characterHeight = 250,
                                .clipY = -0.06,
                                .clipXRight = 1.2,
                                .clipXLeft = -0.3,
                                .foot = "Squidsworth_squidsworth_footback"};
}  // namespace

void SquidsworthView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
}

void SquidsworthView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

}  // namespace game
