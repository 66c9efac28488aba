/*
 * Dresses the unit in its clip layout, then corrects two things the layout leaves general: how low
 * the shadow lies and where the health bar starts across the view.
 */
#include "game/units/enemies/VaroView.h"

#include "game/hud/HealthBar.h"
#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double BAR_X = 0.1;         // of the view's width
constexpr double SHADOW_DROP = 1.05;  // times the back foot's y

const UnitClipLayout& layout() {
    static const UnitClipLayout varo{"varo", 1.1, 280, 280, 150, 190, 100, -40, 1.8, 0.05, "varo_backfoot"};
    return varo;
}
}  // namespace

void VaroView::init() {
    BaseUnitView::init();
    layout().apply(*this);
    if (shadow && spriter) {
        const engine::Image* foot = spriter->getImage(layout().shadowPiece);
        // Replaces the height set by apply. A foot at 200 with the clip at -40 gives 210 - 40 =
        // 170 instead of 160.
        shadow->setY(SHADOW_DROP * (foot != nullptr ? foot->y() : 0) + spriter->y());
    }
}

void VaroView::renderSpriter() {
    // Placed again before each spriter render, so that the clip follows a change of facing.
    layout().place(*this);
    BaseUnitView::renderSpriter();
}

void VaroView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
    if (healthBar) {
        healthBar->setX(BAR_X * width());
    }
}

}  // namespace game
