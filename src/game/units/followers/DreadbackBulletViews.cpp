/*
 * Gives each of the three shots its own texture through one shared helper, so size and mirroring
 * are the same for all.
 */
#include "game/units/followers/DreadbackBulletViews.h"

namespace game {

namespace {
constexpr double SCALE = 1.5;  // of the world scale
constexpr const char* MACHINE_GUN = "dreadback/projectileMachineGun";
constexpr const char* ROCKET = "dreadback/projectileRocket";
constexpr const char* SNIPER = "dreadback/projectileSniper";
}  // namespace

void DreadbackBulletView::showMirrored(const char* texture) {
    show(texture, SCALE);
    // The flip follows `show`, which sets the picture up, and turns it over on its x axis alone.
    image->setScaleX(-1);
}

void DreadbackMachineGunBullet::init() {
    showMirrored(MACHINE_GUN);
}

void DreadbackRocketBullet::init() {
    showMirrored(ROCKET);
}

void DreadbackSniperBullet::init() {
    showMirrored(SNIPER);
}

}  // namespace game
