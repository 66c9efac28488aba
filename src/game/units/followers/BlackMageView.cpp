#include "game/units/followers/BlackMageView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "mage";
constexpr double CUSTOM_SCALE = 1.15;  // of the world scale
constexpr int CHARACTER_WIDTH = 140;   // art px
constexpr int CHARACTER_HEIGHT = 200;
constexpr double CLIP_X = 0.5;  // of the width, either way: the clip turns about the body's middle
constexpr double CLIP_Y = 1;    // of the height: the clip's origin is at the feet
constexpr const char* FOOT = "mage_0006_shoe2";
}  // namespace

void BlackMageView::init() {
    BaseUnitView::init();
    attackAnimDelay = SHOT_TIME;
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setX(CLIP_X * width());
    spriter->setY(CLIP_Y * height());
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(1);
        shadow->setX(0);
        const engine::Image* foot = spriter->getImage(FOOT);
        shadow->setY((foot != nullptr ? foot->y() : 0) + spriter->y());
        layer->addChildAt(shadow, 0);
    }
    setCustomScale(CUSTOM_SCALE);
}

void BlackMageView::renderSpriter() {
    if (spriter) {
        spriter->setX(CLIP_X * width());
    }
    BaseUnitView::renderSpriter();
}

}  // namespace game
