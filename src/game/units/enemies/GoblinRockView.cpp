#include "game/units/enemies/GoblinRockView.h"

#include "game/core/Game.h"
#include "game/projectiles/Bullet.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "inGame/smallRock";
constexpr const char* GLOW_TEXTURE = "inGame/smallRockGlow";
constexpr double SCALE = 0.75;  // of the thrower's view scale (the world scale without one)
constexpr double SPIN = 0.03;   // rad per target frame
}  // namespace

void GoblinRockView::init() {
    GlowingShotView::init();
    build(TEXTURE, GLOW_TEXTURE);
    const auto* shot = dynamic_cast<const Bullet*>(entity);
    const bool thrown = shot != nullptr && shot->owner && shot->owner->view;
    setScale((thrown ? shot->owner->view->scale() : Game::scale) * SCALE);
}

void GoblinRockView::render() {
    GlowingShotView::render();
    _spin += SPIN * Game::frameFactor;
    if (sprite) {
        sprite->setRotation(_spin);
    }
}

}  // namespace game
