#include "game/units/followers/NinjaView.h"

#include "game/core/Game.h"
#include "game/hud/HealthBar.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "ninja";
constexpr double CUSTOM_SCALE = 0.8;  // of the world scale
constexpr int CHARACTER_WIDTH = 160;  // art px
constexpr int CHARACTER_HEIGHT = 220;
constexpr double CLIP_Y = -0.1;        // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.5;   // of the width, facing right
constexpr double CLIP_X_LEFT = -0.35;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the foot piece
constexpr double BAR_RISE = 0.25;  // of the bar's height, above the clip's top
constexpr const char* FOOT = "Ninja_backfoot";
}  // namespace

void NinjaView::init() {
    BaseUnitView::init();
    attackAnimDelay = THROW_TIME;
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* foot = spriter->getImage(FOOT);
        shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_Y * spriter->y());
        layer->addChildAt(shadow, 0);
    }
    setCustomScale(CUSTOM_SCALE);
}

void NinjaView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void NinjaView::positionHealthBar() {
    BaseUnitView::positionHealthBar();
    if (healthBar && spriter) {
        healthBar->setY(spriter->y() - BAR_RISE * healthBar->barHeight());
    }
}

}  // namespace game
