/*
 * Puts the heal effect around the healer's clip: two rings in the view's own layer, and a particle
 * system handed to the running match. One flag, set by setEmitting, drives both: the sparkles
 * start and stop with the call, while the rings fade towards the flag's value render by render.
 * Because the emitter is not placed in the view's layer, render has to carry it along to the wand,
 * and removeEmitter has to take it away separately.
 */
#include "game/units/followers/HealerView.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/Particles.h"
#include "game/units/followers/FollowerClipLayout.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
const FollowerClipLayout LAYOUT{.clip = "healer",
                                .customScale = 0.9,
                                .characterWidth = 150,
                                .characterHeight = 230,
                                .clipY = -0.05,
                                .clipXRight = 1.35,
                                .clipXLeft = -0.35,
                                .foot = "healer_backfoot"};
constexpr double RING_X = -0.1;     // of the top ring's width
constexpr double WAND_POINT = 0.2;  // of the wand piece's size, from its top-left: where the sparkles leave
constexpr const char* WAND = "healer_frontarmwand";
constexpr const char* RING_TOP = "inGame/healtop";
constexpr const char* RING_BOTTOM = "inGame/healbottom";
}  // namespace

void HealerView::init() {
    BaseUnitView::init();
    LAYOUT.apply(*this);
    // The rings lie on the ground, level with the shadow's top.
    const double ringY = shadow ? shadow->y() - shadow->height() : 0;
    ringTop = hearth::Textures::getImage(RING_TOP);
    ringBottom = hearth::Textures::getImage(RING_BOTTOM);
    const double ringX = RING_X * ringTop->width();
    for (const auto& ring : {ringTop, ringBottom}) {
        ring->setPosition(ringX, ringY);
    }
    layer->addChild(ringTop);
    // Child 0 is drawn first, so this ring lies behind the healer, while the top ring is added in
    // front.
    layer->addChildAt(ringBottom, 0);
    if (Particles::ready()) {
        emitter = Particles::createSystem(Particles::HEALING_BURST);
        emitter->setScale(scale());
        // Quiet until setEmitting(true).
        emitter->stop();
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            match->addParticleSystem(emitter);
        }
    }
}

void HealerView::setEmitting(bool value) {
    // Kept even without an emitter, since the rings fade by it.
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
    LAYOUT.place(*this);
}

void HealerView::fadeRings() {
    if (!ringTop || !ringBottom) {
        return;
    }
    // The bottom ring stands for both, as they change together. At 0.05 a frame a full fade takes
    // about 20 frames, and a heal that restarts at alpha 0.4 goes on from there.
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
    // The matrix below needs a common root; while the wand is off the world's tree, the emitter
    // stays where it was.
    if (wand == nullptr || wand->root() != Game::worldSprite->root()) {
        return;
    }
    const engine::Point local{wand->quadWidth() * WAND_POINT, wand->quadHeight() * WAND_POINT};
    const engine::Point world = wand->getTransformationMatrix(Game::worldSprite.get()).apply(local);
    // The position is given in the emitter's own scaled units: at scale 0.5, world x 300 becomes
    // 600. A scale of 0 counts as 1, to avoid dividing by zero.
    const double own = emitter->scaleX() != 0 ? emitter->scaleX() : 1;
    emitter->setEmitterPosition(world.x / own, world.y / own);
}

}  // namespace game
