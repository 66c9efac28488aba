/*
 * Sets up the two-headed clip over its shadow and swaps head pieces to show damage.
 * VuzeDariv::update calls setDamaged when the health share crosses its threshold; while the flag
 * is set, render follows the position of the attack animation and changes between hurt and
 * blinking heads. The damaged and blinking flags carry that state from frame to frame.
 */
#include "game/units/followers/VuzeDarivView.h"

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "vuzedariv";
constexpr double CUSTOM_SCALE = 0.85;  // of the world scale
constexpr double PACE = 0.2;           // added to the view's own pace
constexpr int CHARACTER_WIDTH = 200;   // art px
constexpr int CHARACTER_HEIGHT = 210;
constexpr double CLIP_X_RIGHT = 1.2;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.2;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = 0.05;  // of the shadow's width
constexpr double SHADOW_Y = 0.05;  // of the clip's height, below the foot piece
constexpr const char* FOOT = "Vuzedariv_footback";
// The two heads: the big one, and the little one on its shoulder.
constexpr const char* BIG_HEAD = "Vuzedariv_qtrhead";
constexpr const char* BIG_HEAD_HURT = "Vuzedariv_qtrhead_neardead";
constexpr const char* BIG_HEAD_BLINK = "Vuzedariv_qtrhead_neardead_blink";
constexpr const char* SMALL_HEAD = "Vuzedariv_orvelhead";
constexpr const char* SMALL_HEAD_HURT = "Vuzedariv_orvelhead_neardeath";
constexpr const char* SMALL_HEAD_BLINK = "Vuzedariv_orvelhead_neardeathAttack";

bool isAttack(const std::string& animation) {
    return animation == "attack" || animation == "attackUp" || animation == "attackDown";
}
}  // namespace

void VuzeDarivView::init() {
    BaseUnitView::init();
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    setCustomScale(CUSTOM_SCALE);
    // Added to the pace the base init left, so that init has to run first.
    basePlaybackSpeed += PACE;
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* foot = spriter->getImage(FOOT);
        // If the clip has no such foot piece, the offset is counted from 0.
        shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_Y * spriter->height());
        // Index 0 puts the shadow beneath the clip, which is already in the layer.
        layer->addChildAt(shadow, 0);
    }
    spriter->setY(0);
    attackAnimDelay = WAIL_TIME;
}

void VuzeDarivView::render() {
    BaseUnitView::render();
    if (!spriter) {
        return;
    }
    spriter->playback().constantTimeline = false;
    if (_isDamaged) {
        if (isAttack(_currentAnimation)) {
            const double at = spriter->playback().position;
            // The blink goes on at the first frame past 160 ms, say at 170, and off at the first
            // past 400. Testing the flag keeps each swap to once per change, not once per frame.
            if (at > BLINK_START && at < BLINK_END && !_blinking) {
                swapDamagePieces(true);
            } else if (at > BLINK_END && _blinking) {
                swapDamagePieces(false);
            }
        } else {
            // Runs on each frame outside an attack, so a blink left on by an attack that broke off
            // early ends here.
            swapDamagePieces(false);
        }
    }
    spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
}

void VuzeDarivView::setDamaged(bool value) {
    _isDamaged = value;
    if (value) {
        swapDamagePieces(false);
    } else if (spriter) {
        spriter->unswapAll();
        // Cleared together with the pieces, or the next damaged attack would take the blink as
        // already showing.
        _blinking = false;
    }
}

void VuzeDarivView::swapDamagePieces(bool blinking) {
    // Set even when there is no clip to swap pieces on.
    _blinking = blinking;
    if (!spriter) {
        return;
    }
    if (blinking) {
        // Earlier swaps are undone before the blinking heads go on; on the way back the hurt heads
        // are swapped in directly.
        spriter->unswapAll();
        spriter->swapPiece(BIG_HEAD, BIG_HEAD_BLINK);
        spriter->swapPiece(SMALL_HEAD, SMALL_HEAD_BLINK);
    } else {
        spriter->swapPiece(BIG_HEAD, BIG_HEAD_HURT);
        spriter->swapPiece(SMALL_HEAD, SMALL_HEAD_HURT);
    }
}

}  // namespace game
