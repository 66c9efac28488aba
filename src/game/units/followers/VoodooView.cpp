#include "game/units/followers/VoodooView.h"

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
// The clip runs from the start: the witch doctor sways even at rest.
const FollowerClipLayout LAYOUT{.clip = "voodoo",
                                .customScale = 1,
                                .characterWidth = 150,
                                .characterHeight = 240,
                                .clipY = -0.12,
                                .clipXRight = 1.4,
                                .clipXLeft = -0.5,
                                .shadowY = 1,
                                .foot = "Voodoo_FootBig",
                                .holdIdle = false};
constexpr double PACE = 1.35;  // of every animation's own speed
}  // namespace

void VoodooView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
    attackAnimDelay = SHOT_TIME;
    basePlaybackSpeed = PACE;
}

void VoodooView::ready() {
    BaseUnitView::ready();
    if (spriter) {
        spriter->playback().constantTimeline = false;
    }
}

void VoodooView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

}  // namespace game
