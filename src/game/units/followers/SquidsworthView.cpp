#include "game/units/followers/SquidsworthView.h"

#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "squidsworth";
constexpr int CHARACTER_WIDTH = 200;  // art px
constexpr int CHARACTER_HEIGHT = 250;
constexpr double CLIP_Y = -0.06;      // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.2;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.3;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the foot piece
constexpr const char* FOOT = "Squidsworth_squidsworth_footback";
}  // namespace

void SquidsworthView::init() {
    BaseUnitView::init();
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
}

void SquidsworthView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

}  // namespace game
