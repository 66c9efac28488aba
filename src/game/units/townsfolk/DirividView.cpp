#include "game/units/townsfolk/DirividView.h"

#include <cmath>

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "dirivid";
constexpr double PLAYBACK_SPEED = 1.2;
constexpr double VIEW_SCALE = 1.1;  // of the world's
constexpr int WIDTH = 120;          // art px
constexpr int HEIGHT = 180;
// Of the view's width: the clip's x facing right and facing left.
constexpr double CLIP_X_RIGHT = -0.5;
constexpr double CLIP_X_LEFT = 1.5;
}  // namespace

void DirividView::init() {
    BaseUnitView::init();
    basePlaybackSpeed = PLAYBACK_SPEED;
    characterWidth = WIDTH;
    characterHeight = HEIGHT;
    setScale(Game::scale * VIEW_SCALE);
    // A sprite of its own, holding only the clip.
    sprite = makeSprite();
    layer = sprite;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    sprite->addChild(spriter);
}

void DirividView::renderSpriter() {
    BaseUnitView::renderSpriter();
    const double size = std::abs(spriter->scaleX());
    spriter->setScaleX(faceRight() ? size : -size);
    spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
}

}  // namespace game
