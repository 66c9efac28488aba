/*
 * Ties the shared follower layout to the necromancer's clip: applied once, after the base init,
 * then placed again after each base render. The attack delay set on init matches the shot to the
 * clip's 1050 ms mark.
 */
#include "game/units/followers/NecromancerView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
// The shadow lies under the pool of dark at the feet.
const FollowerClipLayout LAYOUT{.clip = "necromancer",
                                .customScale = 0.875,
                                .characterWidth = 150,
                                .characterHeight = 275,
                                .clipY = -0.05,
                                .clipXRight = 1.35,
                                .clipXLeft = -0.3,
                                .foot = "necromancer_undegrlow"};
}  // namespace

void NecromancerView::init() {
    BaseUnitView::init();
    attackAnimDelay = SHOT_TIME;
    LAYOUT.apply(*this);
}

void NecromancerView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

}  // namespace game
