/*
 * Shows the dwarf's two independent hand states, empty and charged, on one image inside the clip.
 * Hiding works through render(), which puts the empty texture on the hand, while the charge is a
 * piece swap on the clip itself. Dwarf sets both flags as its hammer leaves and returns.
 */
#include "game/units/followers/DwarfView.h"

#include "game/units/followers/FollowerClipLayout.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "dwarf",
                                .customScale = 0.9,
                                .characterWidth = 200,
                                .characterHeight = 250,
                                .clipY = -0.06,
                                .clipXRight = 1.2,
                                .clipXLeft = -0.3,
                                .foot = "crusher_footbig"};
constexpr const char* HAND = "crusher_handhammer";
constexpr const char* HAND_CHARGED = "crusher_handhammer_charge";
constexpr const char* HAND_EMPTY = "crusher/crusher_handhammer_empty";
}  // namespace

void DwarfView::init() {
    BaseUnitView::init();
    attackAnimDelay = THROW_TIME;
    LAYOUT.apply(*this);
    _handHammer = spriter->getImage(HAND);
    _emptyHand = hearth::Textures::getTexture(HAND_EMPTY);
}

void DwarfView::render() {
    BaseUnitView::render();
    // Tested after the base render, so the hand ends the frame empty whatever texture it had; the
    // comparison skips the resize when it already is.
    if (_hideHammer && _handHammer != nullptr && _emptyHand && _handHammer->texture() != _emptyHand) {
        _handHammer->setTexture(_emptyHand);
        _handHammer->readjustSize();
    }
    LAYOUT.place(*this);
}

void DwarfView::setHideHammer(bool value) {
    _hideHammer = value;
    // Hiding needs no more than the flag, as the next render() empties the hand.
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
    // Kept even without a clip, since setHideHammer() picks the returning picture by it.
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
