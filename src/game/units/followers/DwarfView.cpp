#include "game/units/followers/DwarfView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "dwarf";
constexpr double CUSTOM_SCALE = 0.9;  // of the world scale
constexpr int CHARACTER_WIDTH = 200;  // art px
constexpr int CHARACTER_HEIGHT = 250;
constexpr double CLIP_Y = -0.06;      // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.2;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.3;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.8;   // of the clip's y, below the foot piece
constexpr const char* FOOT = "crusher_footbig";
constexpr const char* HAND = "crusher_handhammer";
constexpr const char* HAND_CHARGED = "crusher_handhammer_charge";
constexpr const char* HAND_EMPTY = "crusher/crusher_handhammer_empty";
}  // namespace

void DwarfView::init() {
    BaseUnitView::init();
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
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    attackAnimDelay = THROW_TIME;
    setCustomScale(CUSTOM_SCALE);
    _handHammer = spriter->getImage(HAND);
    _emptyHand = hearth::Textures::getTexture(HAND_EMPTY);
}

void DwarfView::render() {
    BaseUnitView::render();
    if (_hideHammer && _handHammer != nullptr && _emptyHand && _handHammer->texture() != _emptyHand) {
        _handHammer->setTexture(_emptyHand);
        _handHammer->readjustSize();
    }
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void DwarfView::setHideHammer(bool value) {
    _hideHammer = value;
    if (value || !spriter || _handHammer == nullptr) {
        return;
    }
    // The hand shows again what the clip has on it: the charged hammer while the charge holds.
    if (auto own = spriter->getTexture(_glowingHammer ? HAND_CHARGED : HAND)) {
        _handHammer->setTexture(own);
        _handHammer->readjustSize();
    }
}

void DwarfView::setGlowingHammer(bool value) {
    _glowingHammer = value;
    if (!spriter) {
        return;
    }
    if (value) {
        spriter->swapPiece(HAND, HAND_CHARGED);
    } else {
        spriter->unswapPiece(HAND);
    }
}

}  // namespace game
