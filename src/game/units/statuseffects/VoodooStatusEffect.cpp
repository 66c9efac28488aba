/*
 * Keeps the hold on the unit through the fade: stop() merely ends the supply of wisps, and
 * destroy(), reached through the emitter's completed signal, drops the target and the hold with
 * it.
 */
#include "game/units/statuseffects/VoodooStatusEffect.h"

#include "game/units/BaseUnit.h"
#include "game/units/bosses/Rex.h"
#include "game/units/statuseffects/RisingParticles.h"
#include "hearth/effects/ParticleEmitter.h"

namespace game {

namespace {
constexpr const char* PARTICLE = "voodoo/voodooparticle";
constexpr int PARTICLES = 3;
constexpr int PARTICLE_INTERVAL = 200;  // wall ms
}  // namespace

void VoodooStatusEffect::init() {
    SlowStatusEffect::init();
    if (target) {
        emitter = RisingParticles::start(*target, PARTICLE, PARTICLES, PARTICLE_INTERVAL);
    }
}

void VoodooStatusEffect::update() {
    // The base's update, not the slow effect's, which would press the hold before the wisps had
    // their chance to end it.
    BaseStatusEffect::update();
    if (emitter) {
        std::shared_ptr<hearth::ParticleEmitter> pinned = emitter;
        pinned->update();
    }
    // The fading wisps may have ended it just now, which lets the unit go.
    applyHold();
}

bool VoodooStatusEffect::holds(const BaseUnit& unit) const {
    return dynamic_cast<const Rex*>(&unit) == nullptr;
}

void VoodooStatusEffect::stop() {
    // With no wisps left to fade no signal would come, so the hex ends at once.
    if (!emitter || emitter->isCompleted()) {
        destroy();
        return;
    }
    emitter->recycleParticles = false;
    emitter->completed.addOnce(this, &VoodooStatusEffect::onParticlesGone);
}

void VoodooStatusEffect::onParticlesGone(hearth::ParticleEmitter&) {
    destroy();
}

void VoodooStatusEffect::destroy() {
    if (emitter) {
        emitter->destroy();
    }
    SlowStatusEffect::destroy();
}

}  // namespace game
