#include "game/units/followers/EngineerView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "engineer";
constexpr double CUSTOM_SCALE = 0.9;  // of the world scale
constexpr int CHARACTER_WIDTH = 150;  // art px
constexpr int CHARACTER_HEIGHT = 275;
constexpr double CLIP_Y = -0.09;      // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.7;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.5;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the foot piece
constexpr const char* FOOT = "engineer_foot_big";
}  // namespace

void EngineerView::init() {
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

void EngineerView::ready() {
    BaseUnitView::ready();
    if (spriter) {
        spriter->playback().constantTimeline = false;
    }
}

void EngineerView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

}  // namespace game
