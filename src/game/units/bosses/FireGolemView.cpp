#include "game/units/bosses/FireGolemView.h"

#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double SHADOW_SCALE = 1.8;  // both ways
constexpr double CLIP_Y = -40;        // art px
// Of the view's height: its crowned head stands half its box above the box, over the chimneys on its back.
constexpr double BAR_DROP = -0.51;
const UnitClipLayout LAYOUT{
    "fireGolem", 1.65, 380, 350, 180, 250, 100, CLIP_Y, SHADOW_SCALE, 0.1, "FireGolem_Boss_frontfoot", BAR_DROP};
}  // namespace

void FireGolemView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
    if (shadow) {
        shadow->setScaleY(SHADOW_SCALE);
    }
}

void FireGolemView::renderSpriter() {
    BaseUnitView::renderSpriter();
    LAYOUT.place(*this);
}

void FireGolemView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this, LAYOUT.barDrop);
}

}  // namespace game
