/*
 * Lays a glow picture over a shot's own and fades it in and out for as long as it is rendered;
 * build must run first, as render leaves the glow alone until it exists.
 */
#include "game/units/enemies/GlowingShotView.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr double GLOW_STEP = 0.05;  // of full light, per target frame
}  // namespace

void GlowingShotView::build(const char* texture, const char* glowTexture) {
    isCentered = true;
    sprite = makeSprite();
    image = centredPicture(texture, sprite.get());
    glow = centredPicture(glowTexture, sprite.get());
    glow->setAlpha(0);
}

void GlowingShotView::render() {
    View::render();
    if (!glow) {
        return;
    }
    // At a frameFactor of 1 the step is 0.05, so a full fade takes about 20 frames each way.
    const double step = GLOW_STEP * Game::frameFactor;
    double light = glow->alpha() + (_brightening ? step : -step);
    // Clamping at both ends keeps alpha within 0 to 1 when a long frame oversteps, and turns the
    // fade round.
    if (light >= 1) {
        light = 1;
        _brightening = false;
    } else if (light <= 0) {
        light = 0;
        _brightening = true;
    }
    glow->setAlpha(light);
}

const BaseUnit* GlowingShotView::thrower() const {
    const auto* shot = dynamic_cast<const Bullet*>(entity);
    return shot != nullptr ? dynamic_cast<const BaseUnit*>(shot->owner.get()) : nullptr;
}

}  // namespace game
