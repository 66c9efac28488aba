#include "game/units/followers/NecromancerView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "necromancer";
constexpr double CUSTOM_SCALE = 0.875;  // of the world scale
constexpr int CHARACTER_WIDTH = 150;    // art px
constexpr int CHARACTER_HEIGHT = 275;
constexpr double CLIP_Y = -0.05;       // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.35;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.3;   // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the pool
constexpr const char* POOL = "necromancer_undegrlow";
}  // namespace

void NecromancerView::init() {
    BaseUnitView::init();
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* pool = spriter->getImage(POOL);
        shadow->setY((pool != nullptr ? pool->y() : 0) + SHADOW_Y * spriter->y());
        layer->addChildAt(shadow, 0);
    }
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    attackAnimDelay = SHOT_TIME;
    setCustomScale(CUSTOM_SCALE);
}

void NecromancerView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

}  // namespace game
