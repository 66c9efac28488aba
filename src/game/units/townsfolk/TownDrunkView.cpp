#include "game/units/townsfolk/TownDrunkView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "drunk";
constexpr double VIEW_SCALE = 0.9;  // of the world's
constexpr int WIDTH = 200;          // art px
constexpr int HEIGHT = 300;
// Of the view's size: the clip's x facing right and facing left, and its y.
constexpr double CLIP_X_RIGHT = 1.35;
constexpr double CLIP_X_LEFT = -0.35;
constexpr double CLIP_Y = -0.2;
}  // namespace

void TownDrunkView::init() {
    BaseUnitView::init();
    characterWidth = WIDTH;
    characterHeight = HEIGHT;
    setScale(Game::scale * VIEW_SCALE);
    // A sprite of his own, holding only the clip.
    sprite = makeSprite();
    layer = sprite;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->setY(CLIP_Y * height());
    sprite->addChild(spriter);
}

void TownDrunkView::renderSpriter() {
    BaseUnitView::renderSpriter();
    spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
}

}  // namespace game
