#include "game/units/followers/HealerView.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/Particles.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* CLIP = "healer";
constexpr double CUSTOM_SCALE = 0.9;  // of the world scale
constexpr int CHARACTER_WIDTH = 150;  // art px
constexpr int CHARACTER_HEIGHT = 230;
constexpr double CLIP_Y = -0.05;       // of the clip's animation height
constexpr double CLIP_X_RIGHT = 1.35;  // of the width, facing right
constexpr double CLIP_X_LEFT = -0.35;  // facing left
constexpr double SHADOW_STRETCH = 1.5;
constexpr double SHADOW_X = -0.1;   // of the shadow's width
constexpr double SHADOW_Y = 0.8;    // of the clip's y, below the foot piece
constexpr double RING_X = -0.1;     // of the top ring's width
constexpr double WAND_POINT = 0.2;  // of the wand piece's size, from its top-left: where the sparkles leave
constexpr const char* FOOT = "healer_backfoot";
constexpr const char* WAND = "healer_frontarmwand";
constexpr const char* RING_TOP = "inGame/healtop";
constexpr const char* RING_BOTTOM = "inGame/healbottom";
}  // namespace

void HealerView::init() {
    BaseUnitView::init();
    characterWidth = CHARACTER_WIDTH;
    characterHeight = CHARACTER_HEIGHT;
    spriter = hearth::Textures::getSpriterClip(CLIP);
    spriter->play("idle");
    spriter->stop();
    spriter->setY(CLIP_Y * spriter->playback().animationHeight);
    layer->addChild(spriter);
    double ringY = 0;
    if (shadow) {
        shadow->setScaleX(SHADOW_STRETCH);
        shadow->setX(SHADOW_X * shadow->width());
        const engine::Image* foot = spriter->getImage(FOOT);
        shadow->setY((foot != nullptr ? foot->y() : 0) + SHADOW_Y * spriter->y());
        layer->addChildAt(shadow, 0);
        ringY = shadow->y() - shadow->height();
    }
    ringTop = hearth::Textures::getImage(RING_TOP);
    ringBottom = hearth::Textures::getImage(RING_BOTTOM);
    const double ringX = RING_X * ringTop->width();
    for (const auto& ring : {ringTop, ringBottom}) {
        ring->setPosition(ringX, ringY);
    }
    layer->addChild(ringTop);
    layer->addChildAt(ringBottom, 0);
    setCustomScale(CUSTOM_SCALE);
    if (Particles::ready()) {
        emitter = Particles::createSystem(Particles::HEALING_BURST);
        emitter->setScale(scale());
        emitter->stop();
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            match->addParticleSystem(emitter);
        }
    }
}

void HealerView::setEmitting(bool value) {
    _isEmitting = value;
    if (!emitter) {
        return;
    }
    if (value) {
        emitter->start();
    } else {
        emitter->stop();
    }
}

void HealerView::removeEmitter() {
    if (emitter) {
        Particles::destroySystem(emitter, true);
        emitter.reset();
    }
}

void HealerView::render() {
    BaseUnitView::render();
    fadeRings();
    placeEmitter();
    if (spriter) {
        spriter->setX((faceRight() ? CLIP_X_RIGHT : CLIP_X_LEFT) * width());
    }
}

void HealerView::fadeRings() {
    if (!ringTop || !ringBottom) {
        return;
    }
    if (_isEmitting && ringBottom->alpha() < 1) {
        for (const auto& ring : {ringTop, ringBottom}) {
            ring->setVisible(true);
            ring->setAlpha(std::min(1.0, ring->alpha() + RING_FADE));
        }
    } else if (!_isEmitting && ringBottom->visible()) {
        for (const auto& ring : {ringTop, ringBottom}) {
            ring->setAlpha(ring->alpha() - RING_FADE);
        }
        if (ringBottom->alpha() <= 0) {
            ringTop->setVisible(false);
            ringBottom->setVisible(false);
        }
    }
}

void HealerView::placeEmitter() {
    // From the first sparkle on, so that none leaves from where the last heal was.
    if (!emitter || (!_isEmitting && emitter->numParticles() == 0) || !spriter || !Game::worldSprite) {
        return;
    }
    engine::Image* wand = spriter->getImage(WAND);
    if (wand == nullptr || wand->root() != Game::worldSprite->root()) {
        return;
    }
    const engine::Point local{wand->quadWidth() * WAND_POINT, wand->quadHeight() * WAND_POINT};
    const engine::Point world = wand->getTransformationMatrix(Game::worldSprite.get()).apply(local);
    const double own = emitter->scaleX() != 0 ? emitter->scaleX() : 1;
    emitter->setEmitterPosition(world.x / own, world.y / own);
}

}  // namespace game
