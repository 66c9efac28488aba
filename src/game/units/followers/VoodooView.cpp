#include "game/units/followers/VoodooView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "voodoo";
constexpr double CUSTOM_SCALE = 1;    // of the world scale
constexpr int CHARACTER_WIDTH = 150;  // art px
constexpr int CHARACTER_HEIGHT = 240;
constexpr double PACE = 1.35;         // of every animation's own speed
constexpr double CLIP_Y = -0.12;      // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.4;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.5;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr const char* FOOT = "Voodoo_FootBig";
}  // namespace

void VoodooView::init() {
    BaseUnitView::init();
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
    layer->addChild(spriter);
    setCustomScale(CUSTOM_SCALE);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* foot = spriter->getImage(FOOT);
        shadow->setY(spriter->y() + (foot != nullptr ? foot->y() : 0));
        layer->addChildAt(shadow, 0);
    }
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    attackAnimDelay = SHOT_TIME;
    basePlaybackSpeed = PACE;
}

void VoodooView::ready() {
    BaseUnitView::ready();
    if (spriter) {
        spriter->playback().constantTimeline = false;
    }
}

void VoodooView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

}  // namespace game
