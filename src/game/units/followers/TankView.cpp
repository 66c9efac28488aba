/*
 * Builds the tank's clip, shadow and aura, and runs the flash of a turned shot. The flash starts
 * in shieldGlow, which sets the aura to full, swaps the shield piece and notes an end time. After
 * that render winds it down, the shield by game time and the aura by frames, so the two end
 * independently.
 */
#include "game/units/followers/TankView.h"

#include <algorithm>

#include "game/core/Game.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "tank";
constexpr double CUSTOM_SCALE = 0.9;  // of the world scale
constexpr int CHARACTER_WIDTH = 250;  // art px
constexpr int CHARACTER_HEIGHT = 300;
constexpr double CLIP_X_RIGHT = 1.2;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.1;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = 0.15;  // of the shadow's width
constexpr double SHADOW_Y = 0.05;  // of the clip's animation height, below the foot piece
constexpr double AURA_SCALE = 1.35;
constexpr double AURA_X = -0.2;   // of its width
constexpr double AURA_Y = -0.15;  // of its height, above the clip
constexpr const char* FOOT = "tank_foot-back";
constexpr const char* SHIELD = "tank_hand-shield";
constexpr const char* SHIELD_CHARGED = "tank_hand-shield-charge";
constexpr const char* AURA = "tank/tank-aura";
}  // namespace

void TankView::init() {
    BaseUnitView::init();
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    // The clip is given an animation before it is held still, as the shadow's place below is
    // worked out from the foot piece and the animation's height.
    spriter->play("idle");
    spriter->stop();
    spriter->setY(0);
    layer->addChild(spriter);
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* foot = spriter->getImage(FOOT);
        shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_Y * spriter->playback().animationHeight);
        layer->addChildAt(shadow, 0);
    }
    auraGlow = hearth::Textures::getImage(AURA);
    auraGlow->setScale(AURA_SCALE);
    auraGlow->setPosition(AURA_X * auraGlow->width(), spriter->y() + AURA_Y * auraGlow->height());
    // Unseen until the first turned shot; render leaves it alone at zero.
    auraGlow->setAlpha(0);
    layer->addChild(auraGlow);
    setCustomScale(CUSTOM_SCALE);
}

void TankView::render() {
    BaseUnitView::render();
    // Each new turn moves the end time on: shots at 1000 and 1060 keep the charged shield until
    // the first render after 1160.
    if (isGlowing && Game::time > endGlowTime) {
        isGlowing = false;
        if (spriter) {
            spriter->unswapPiece(SHIELD);
        }
    }
    if (auraGlow && auraGlow->alpha() > 0) {
        // From full, the fade takes 1 / 0.05 = 20 target frames; the floor keeps alpha from going
        // below zero.
        auraGlow->setAlpha(std::max(0.0, auraGlow->alpha() - AURA_FADE * Game::frameFactor));
    }
    if (spriter) {
        // With a width of 200 the clip stands at x 240 facing right and at -20 facing left.
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void TankView::shieldGlow() {
    if (auraGlow) {
        auraGlow->setAlpha(1);
    }
    endGlowTime = Game::time + GLOW_TIME;
    if (spriter) {
        spriter->swapPiece(SHIELD, SHIELD_CHARGED);
    }
    isGlowing = true;
}

}  // namespace game
