/*
 * Lays out the wizard's clip, mirrors it to the facing and swaps the staff between its plain and
 * charged piece. Wizard::update states the wanted glow on each living frame, so the setter does
 * work only when the value changes.
 */
#include "game/units/followers/WizardView.h"

#include <cmath>

#include "game/units/followers/FollowerClipLayout.h"

namespace game {

namespace {
// An unstretched shadow straight under the back foot.
const FollowerClipLayout LAYOUT{.clip = "wizard",
                                .customScale = 0.9,
                                .characterWidth = 180,
                                .characterHeight = 230,
                                .clipY = -0.1,
                                .clipXRight = -0.3,
                                .clipXLeft = 1.3,
                                .shadowStretch = 1,
                                .shadowX = 0,
                                .shadowY = 1,
                                .foot = "wizard_backfoot"};
constexpr double EXTRA_PACE = 0.5;  // on the drawn playback speed
constexpr const char* STAFF = "wizard_staff";
constexpr const char* STAFF_CHARGED = "wizard_staff_charge";
}  // namespace

void WizardView::init() {
    BaseUnitView::init();
    attackAnimDelay = SHOT_TIME;
    basePlaybackSpeed += EXTRA_PACE;
    LAYOUT.apply(*this);
}

void WizardView::render() {
    BaseUnitView::render();
    LAYOUT.place(*this);
}

void WizardView::renderSpriter() {
    BaseUnitView::renderSpriter();
    // The sign left by the base call is dropped, so only the facing decides the mirroring: -0.9
    // becomes 0.9 when facing right.
    const double size = std::abs(spriter->scaleX());
    spriter->setScaleX(faceRight() ? size : -size);
}

void WizardView::setStaffGlowing(bool value) {
    if (value == _isStaffGlowing) {
        return;
    }
    // Stored before the clip is checked, so isStaffGlowing() reports the last value asked for even
    // without a clip.
    _isStaffGlowing = value;
    if (!spriter) {
        return;
    }
    if (value) {
        spriter->swapPiece(STAFF, STAFF_CHARGED);
    } else {
        // Gives back the staff alone and leaves other swapped pieces as they are.
        spriter->unswapPiece(STAFF);
    }
}

}  // namespace game
