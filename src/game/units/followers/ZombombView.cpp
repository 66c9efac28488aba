/*
 * Both overrides let the base view do its step first, then pass the view to one shared constant,
 * so setup and each frame work from the same numbers.
 */
#include "game/units/followers/ZombombView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "zombie",
                                .characterWidth = 170,
                                .characterHeight = 240,
                                .clipY = -0.1,
                                .clipXRight = 1.5,
                                .clipXLeft = -0.5,
                                .foot = "zombie_footBack"};
}  // namespace

void ZombombView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
}

void ZombombView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

}  // namespace game
