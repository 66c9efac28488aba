#include "game/units/followers/StormKnightView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "stormknight";
constexpr int CHARACTER_WIDTH = 150;  // art px
constexpr int CHARACTER_HEIGHT = 275;
constexpr double CLIP_Y = -0.05;       // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.35;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.3;   // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the foot piece
constexpr const char* FOOT = "stormknight_footbig";
constexpr const char* HEAD = "stormknight_head";
constexpr const char* HEAD_READY = "stormknight_head_ready";
constexpr const char* SWORD = "stormknight_handsword";
constexpr const char* SWORD_READY = "stormknight_handsword_ready";
}  // namespace

void StormKnightView::init() {
    BaseUnitView::init();
    attackAnimDelay = BOLT_TIME;
    attack2AnimDelay = THROW_TIME;
    basePlaybackSpeed = PLAYBACK_SPEED;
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
    setCustomScale(1);
}

void StormKnightView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void StormKnightView::powerSword(bool value) {
    if (!spriter) {
        return;
    }
    if (value) {
        spriter->swapPiece(HEAD, HEAD_READY);
        spriter->swapPiece(SWORD, SWORD_READY);
    } else {
        spriter->unswapPiece(HEAD);
        spriter->unswapPiece(SWORD);
    }
}

}  // namespace game
