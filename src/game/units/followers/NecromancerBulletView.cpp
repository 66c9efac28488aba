/*
 * Picks the bolt's texture and leaves showing it to the base class.
 */
#include "game/units/followers/NecromancerBulletView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "necromancer/projectile";
}  // namespace

void NecromancerBulletView::init() {
    show(TEXTURE);
}

}  // namespace game
