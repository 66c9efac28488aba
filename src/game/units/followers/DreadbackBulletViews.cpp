#include "game/units/followers/DreadbackBulletViews.h"

#include "game/core/Game.h"

namespace game {

namespace {
constexpr double SCALE = 1.5;  // of the world scale
constexpr const char* MACHINE_GUN = "dreadback/projectileMachineGun";
constexpr const char* ROCKET = "dreadback/projectileRocket";
constexpr const char* SNIPER = "dreadback/projectileSniper";
}  // namespace

void DreadbackBulletView::show(const char* texture) {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(texture, sprite.get());
    image->setScaleX(-1);
    setScale(Game::scale * SCALE);
}

void DreadbackMachineGunBullet::init() {
    show(MACHINE_GUN);
}

void DreadbackRocketBullet::init() {
    show(ROCKET);
}

void DreadbackSniperBullet::init() {
    show(SNIPER);
}

}  // namespace game
