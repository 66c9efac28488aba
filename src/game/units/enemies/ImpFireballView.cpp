#include "game/units/enemies/ImpFireballView.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/model/GameMode.h"
#include "game/units/BaseUnit.h"

namespace game {

namespace {
constexpr const char* TEXTURE = "imp/level2/imp_projectile";
constexpr const char* GLOW_TEXTURE = "imp/level2/imp_projectile_glow";
constexpr double START_SCALE = 0.1;
constexpr double GROWTH = 0.02;         // of scale per target frame
constexpr double ENDLESS_GROWTH = 0.1;  // in the escape run, where shots must be seen at once
constexpr double FULL_SCALE = 0.8;      // of the world scale, for the small imp
constexpr double BIG_FULL_SCALE = 1.5;  // for the big one
constexpr double PIVOT_X = 0.25;        // of the picture's width: the ball's head leads
constexpr double GLOW_SIZE = 1.1;       // of the ball
constexpr double GLOW_SHIFT = 0.05;     // of the glow's size, up and to the left
}  // namespace

void ImpFireballView::init() {
    GlowingShotView::init();
    build(TEXTURE, GLOW_TEXTURE);
    image->setPivot(image->width() * PIVOT_X, image->height() / 2);
    glow->setPivot(glow->width() * PIVOT_X, glow->height() / 2);
    glow->setScale(GLOW_SIZE);
    glow->setPosition(-GLOW_SHIFT * glow->width() * GLOW_SIZE, -GLOW_SHIFT * glow->height() * GLOW_SIZE);
    const BaseUnit* imp = thrower();
    _fullScale = Game::scale * (imp != nullptr && imp->level >= 2 ? BIG_FULL_SCALE : FULL_SCALE);
    setScale(START_SCALE);
}

void ImpFireballView::render() {
    if (scale() < _fullScale) {
        const double growth = Game::mode == GameMode::ENDLESS ? ENDLESS_GROWTH : GROWTH;
        setScale(std::min(_fullScale, scale() + growth * Game::frameFactor));
    }
    GlowingShotView::render();
}

}  // namespace game
