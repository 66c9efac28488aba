/*
 * Shows the turret from its clip with the gun handled as a separate piece, so that the gun can
 * turn while the tripod stays as drawn. init() lays out clip and shadow once; render() picks up
 * the attack point and the gun image when they are first to be had. setAimAngle() turns that
 * image, and releaseTurretHead() hands the piece back to the clip.
 */
#include "game/units/followers/EngineerTurretView.h"

#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/hud/HealthBar.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "turret";
constexpr int CHARACTER_WIDTH = 170;  // art px
constexpr int CHARACTER_HEIGHT = 300;
constexpr double CLIP_Y = -0.1;  // of the clip's animation height
constexpr double CLIP_X = -0.1;  // of the width, whichever way
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;  // of the shadow's width
constexpr double SHADOW_Y = 0.9;   // of the clip's height, below its top
constexpr double MUZZLE_Y = 0.1;   // of the body's height
// The gun is drawn pointing left, the way the clip faces.
constexpr double GUN_AT_REST = std::numbers::pi;
}  // namespace

void EngineerTurretView::init() {
    BaseUnitView::init();
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->excludePiece(GUN);
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
    layer->addChild(spriter);
    if (healthBar) {
        healthBar->setVisible(false);
    }
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        // Counted from the clip's y, so the clip has to be placed first.
        shadow->setY(spriter->y() + SHADOW_Y * spriter->height());
        layer->addChildAt(shadow, 0);
    }
    setFaceRight(true);
}

void EngineerTurretView::render() {
    BaseUnitView::render();
    // Set once, as soon as the body exists. The half width drops fractions twice: a body 85.7 wide
    // gives 85, then 42.
    if (!_attackPoint && entity != nullptr && entity->body) {
        const Body& body = *entity->body;
        _attackPoint = engine::Point{static_cast<double>(static_cast<int>(body.width) / 2), MUZZLE_Y * body.height};
    }
    if (!spriter) {
        return;
    }
    if (turretGun == nullptr) {
        turretGun = spriter->getImage(GUN);
        setAimAngle(0);
    }
    // A negative x scale would mirror the tripod, so the sign is dropped whichever way the view
    // faces.
    spriter->setScaleX(std::abs(spriter->scaleX()));
    spriter->setX(CLIP_X * width());
}

void EngineerTurretView::setAimAngle(double value) {
    _aimAngle = value;
    if (turretGun != nullptr) {
        // An aim of 0 gives a rotation of pi, which swings the left-pointing gun to the right; an
        // aim of pi gives a full turn, the gun as drawn.
        turretGun->setRotation(value + GUN_AT_REST);
    }
}

void EngineerTurretView::releaseTurretHead() {
    if (spriter) {
        spriter->includePiece(GUN);
    }
    turretGun = nullptr;
}

}  // namespace game
