/*
 * Fits the clip to the ogre through one shared layout, applied once in init() and used again to
 * place the clip at each render.
 */
#include "game/units/bosses/OgreView.h"

#include "game/units/enemies/UnitClipLayout.h"

namespace game {

namespace {
constexpr double SHADOW_SCALE = 1.8;  // both ways

const UnitClipLayout& layout() {
    static const UnitClipLayout ogre{"orc", 2.25, 180, 380, 210, 120, 120, -40, SHADOW_SCALE, 0, "orc_0006_foot1"};
    return ogre;
}
}  // namespace

void OgreView::init() {
    BaseUnitView::init();
    attackAnimDelay = ATTACK_ANIM_DELAY;
    layout().apply(*this);
    // The shadow's vertical scale is set after the layout has been applied, to the same 1.8 the
    // layout is given.
    if (shadow) {
        shadow->setScaleY(SHADOW_SCALE);
    }
}

void OgreView::renderSpriter() {
    layout().place(*this);
    BaseUnitView::renderSpriter();
}

void OgreView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    UnitClipLayout::placeBar(*this);
}

}  // namespace game
