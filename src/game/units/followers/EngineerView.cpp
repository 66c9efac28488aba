/*
 * Sets up the engineer's clip from one table of layout numbers, applied once in init() and
 * followed in every render() so that the clip's x suits the facing.
 */
#include "game/units/followers/EngineerView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "engineer",
                                .customScale = 0.9,
                                .characterWidth = 150,
                                .characterHeight = 275,
                                .clipY = -0.09,
                                .clipXRight = 1.7,
                                .clipXLeft = -0.5,
                                .foot = "engineer_foot_big"};
}  // namespace

void EngineerView::init() {
    // The base goes first: the layout adds to the layer and shadow of the view.
    BaseUnitView::init();
    attackAnimDelay = THROW_TIME;
    LAYOUT.apply(*this);
}

void EngineerView::ready() {
    BaseUnitView::ready();
    if (spriter) {
        spriter->playback().constantTimeline = false;
    }
}

void EngineerView::render() {
    BaseUnitView::render();
    // In a view 100 wide the clip sits at x 170 facing right and at -50 facing left.
    LAYOUT.place(*this);
}

}  // namespace game
