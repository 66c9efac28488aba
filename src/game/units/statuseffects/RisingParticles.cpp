/*
 * Builds and starts an emitter in the unit's effect layer, measured from the unit's body and the
 * match's unit size. The caller keeps the result and runs its update() each frame; null means the
 * unit lacks a view, an effect layer or a body.
 */
#include "game/units/statuseffects/RisingParticles.h"

#include "engine/core/Object.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "hearth/effects/ParticleEmitter.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double RISE = 0.02;         // unit sizes a step, upward
constexpr double SPREAD_SHARE = 0.5;  // of the unit's width, across which they start
constexpr int SIZE = 30;              // px across, in the unit's view
constexpr int SIZE_SPREAD = 8;        // px
}  // namespace

std::shared_ptr<hearth::ParticleEmitter> RisingParticles::start(const BaseUnit& unit, const std::string& texture,
                                                                int count, int intervalMs) {
    if (!unit.unitView || !unit.unitView->effectLayer || !unit.body) {
        return nullptr;
    }
    auto emitter =
        engine::make<hearth::ParticleEmitter>(unit.unitView->effectLayer, count, hearth::Textures::getTexture(texture));
    // The layer is drawn at the view's scale, so the width is divided by it: a body 100 wide at
    // scale 0.5 gets 0.5 * 100 / 0.5 = 100. A scale of zero or less counts as 1.
    const double scale = unit.unitView->scale() > 0 ? unit.unitView->scale() : 1;
    emitter->startXVariance = SPREAD_SHARE * unit.body->width / scale;
    emitter->startYVariance = 0;
    emitter->emitInterval = intervalMs;
    emitter->particleSize = SIZE;
    emitter->particleSizeVariance = SIZE_SPREAD;
    emitter->setVelocity(0, 0, -RISE * Game::unitSize(), 0);
    emitter->start();
    return emitter;
}

}  // namespace game
