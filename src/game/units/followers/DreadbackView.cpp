#include "game/units/followers/DreadbackView.h"

#include <cmath>

#include "engine/display/Image.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/hud/HealthBar.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "dreadback";
constexpr const char* FLASH = "dreadback_flash";  // its joint is the cannon's mouth
constexpr int CHARACTER_WIDTH = 230;              // art px
constexpr int CHARACTER_HEIGHT = 200;
constexpr double CLIP_Y = -0.3;        // of the clip's height
constexpr double CLIP_X_RIGHT = -0.3;  // of the width, facing right
constexpr double CLIP_X_LEFT = 1.3;    // facing left
constexpr double SHADOW_STRETCH = 2;
constexpr double SHADOW_Y = 0.65;  // of the clip's height
constexpr double BAR_X = 0.6;      // of the body's width
constexpr double BAR_RISE = 3;     // of the bar's height, above the top
// The cage over his wide stance, in shares of the clip's size.
constexpr double CAGE_WIDTH = 1.3;
constexpr double CAGE_HEIGHT = 1.4;
constexpr double CAGE_X = 0.12;
constexpr double CAGE_Y = 0.3;
}  // namespace

void DreadbackView::init() {
    BaseUnitView::init();
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * spriter->height());
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(0);
        shadow->setY(SHADOW_Y * spriter->height());
        layer->addChildAt(shadow, 0);
    }
}

void DreadbackView::positionHealthBar() {
    if (!healthBar) {
        return;
    }
    const double bodyWidth = entity != nullptr && entity->body ? entity->body->width : 0;
    healthBar->setX(bodyWidth / scale() * BAR_X);
    healthBar->setY(-BAR_RISE * healthBar->barHeight());
}

void DreadbackView::render() {
    BaseUnitView::render();
    if (!spriter) {
        return;
    }
    const double size = std::abs(spriter->scaleX());
    spriter->setScaleX(faceRight() ? size : -size);
    spriter->setX(clipX());
}

void DreadbackView::lockCage(bool lock) {
    BaseUnitView::lockCage(lock);
    if (!lock || !cageImage || !spriter) {
        return;
    }
    cageImage->setWidth(CAGE_WIDTH * spriter->width());
    cageImage->setHeight(CAGE_HEIGHT * spriter->height());
    cageImage->setPosition(CAGE_X * spriter->width(), spriter->y() + CAGE_Y * spriter->height());
}

std::optional<engine::Point> DreadbackView::attackPoint() const {
    const engine::Image* flash = spriter ? spriter->getImage(FLASH) : nullptr;
    if (flash == nullptr) {
        return std::nullopt;
    }
    // In the clip's own space, then placed as `render` places the clip for his facing: the shot is asked for in
    // the middle of the clip's update, before `render` has turned it his way.
    const engine::Point mouth = flash->getTransformationMatrix(spriter.get()).apply({flash->pivotX(), flash->pivotY()});
    const double size = std::abs(spriter->scaleX());
    const double x = clipX() + (faceRight() ? size : -size) * mouth.x;
    const double y = spriter->y() + spriter->scaleY() * mouth.y;
    return engine::Point{x * scale(), y * scale()};
}

double DreadbackView::clipX() const {
    return (faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width();
}

}  // namespace game
