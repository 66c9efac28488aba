/*
 * Fits the shared clip layout to this unit, applying it once in init and placing it again before
 * each spriter render, because the clip's x depends on the facing.
 */
#include "game/units/enemies/KamikazeView.h"

#include "game/hud/HealthBar.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double BAR_X = 0.1;  // of the view's width
constexpr double SHADOW_HIGH = 1.5;

const UnitClipLayout& layout() {
    static const UnitClipLayout kamikaze{"kamikaze", 1, 280, 280, 150, 190, 100, -40, 2.5, 0, "kamikaze_frontwheel"};
    return kamikaze;
}
}  // namespace

void KamikazeView::init() {
    BaseUnitView::init();
    layout().apply(*this);
    if (shadow) {
        // The layout stretches the shadow only sideways, so its height is set here.
        shadow->setScaleY(SHADOW_HIGH);
    }
}

void KamikazeView::renderSpriter() {
    layout().place(*this);
    BaseUnitView::renderSpriter();
}

void KamikazeView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
    if (healthBar) {
        // placeBar sets only the bar's height, so x is set separately.
        healthBar->setX(BAR_X * width());
    }
}

}  // namespace game
