#include "game/units/followers/WizardView.h"

#include <cmath>

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "wizard";
constexpr double CUSTOM_SCALE = 0.9;  // of the world scale
constexpr int CHARACTER_WIDTH = 180;  // art px
constexpr int CHARACTER_HEIGHT = 230;
constexpr double CLIP_Y = -0.1;        // of the clip's animation height
constexpr double CLIP_X_RIGHT = -0.3;  // of the width, facing right
constexpr double CLIP_X_LEFT = 1.3;    // facing left
constexpr double EXTRA_PACE = 0.5;     // on the drawn playback speed
constexpr const char* FOOT = "wizard_backfoot";
constexpr const char* STAFF = "wizard_staff";
constexpr const char* STAFF_CHARGED = "wizard_staff_charge";
}  // namespace

void WizardView::init() {
    BaseUnitView::init();
    attackAnimDelay = SHOT_TIME;
    basePlaybackSpeed += EXTRA_PACE;
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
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

void WizardView::render() {
    BaseUnitView::render();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void WizardView::renderSpriter() {
    BaseUnitView::renderSpriter();
    const double size = std::abs(spriter->scaleX());
    spriter->setScaleX(faceRight() ? size : -size);
}

void WizardView::setStaffGlowing(bool value) {
    if (value == _isStaffGlowing) {
        return;
    }
    _isStaffGlowing = value;
    if (!spriter) {
        return;
    }
    if (value) {
        spriter->swapPiece(STAFF, STAFF_CHARGED);
    } else {
        spriter->unswapPiece(STAFF);
    }
}

}  // namespace game
