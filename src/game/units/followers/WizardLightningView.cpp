#include "game/units/followers/WizardLightningView.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "wizard/projectile1";
}  // namespace

void WizardLightningView::init() {
    show(TEXTURE);
    // Not the world's scale: the weapon's bullet scale alone sizes the bolt.
    setScale(1);
}

}  // namespace game
