/*
 * Shows the spear's picture; all else comes from its base.
 */
#include "game/units/followers/VoodooSpearView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "voodoo/projectile";
}  // namespace

void VoodooSpearView::init() {
    show(TEXTURE);
}

}  // namespace game
