/*
 * Fits the ninja's clip with the shared follower layout, once on init and again after each base
 * render, and hangs the health bar by the clip.
 */
#include "game/units/followers/NinjaView.h"

#include "game/hud/HealthBar.h"
#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "ninja",
                                .customScale = 0.8,
                                .characterWidth = 160,
                                .characterHeight = 220,
                                .clipY = -0.1,
                                .clipXRight = 1.5,
                                .clipXLeft = -0.35,
                                .foot = "Ninja_backfoot"};
constexpr double BAR_RISE = 0.25;  // of the bar's height, above the clip's top
}  // namespace

void NinjaView::init() {
    BaseUnitView::init();
    attackAnimDelay = THROW_TIME;
    LAYOUT.apply(*this);
}

void NinjaView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

void NinjaView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    // Only y is replaced; the rest stays as the base set it. A bar 8 high goes 2 above the clip's
    // y.
    if (healthBar && spriter) {
        healthBar->setY(spriter->y() - BAR_RISE * healthBar->barHeight());
    }
}

}  // namespace game
