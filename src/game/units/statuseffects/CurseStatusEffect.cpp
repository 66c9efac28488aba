/*
 * Bites the cursed unit on the match clock and raises a zombomb from its death. Each frame runs
 * the base's end test, then the wisps, then the bite, so a curse that ends this frame no longer
 * bites. Ending takes two steps: stop() unhooks the death signal and lets the wisps fade, and
 * their completed signal leads to destroy().
 */
#include "game/units/statuseffects/CurseStatusEffect.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/followers/Zombomb.h"
#include "game/units/statuseffects/RisingParticles.h"
#include "hearth/Delay.h"
#include "hearth/effects/ParticleEmitter.h"

namespace game {

namespace {
constexpr const char* PARTICLE = "necromancer/curseparticle";
constexpr int PARTICLES = 5;
constexpr int PARTICLE_INTERVAL = 100;  // wall ms
}  // namespace

CurseStatusEffect::CurseStatusEffect(std::shared_ptr<BaseUnit> target, int duration, double damage)
    : BaseStatusEffect(std::move(target), duration),
      _damage(damage),
      _zombieDamage(damage * ZOMBIE_DAMAGE_SHARE),
      damageStack{Game::time + duration} {}

void CurseStatusEffect::init() {
    BaseStatusEffect::init();
    if (!target) {
        return;
    }
    emitter = RisingParticles::start(*target, PARTICLE, PARTICLES, PARTICLE_INTERVAL);
    target->died.addOnce(this, &CurseStatusEffect::onTargetDied);
    nextDamageTime = Game::time + TICK;
}

void CurseStatusEffect::stack(int duration) {
    endTime = Game::time + duration;
    // Laid at 0 for 3000 ms and stacked at 1000 for 3000 more, the curse ends at 4000 with stacks
    // ending at 3000 and 4000: double bites until 3000, single ones after.
    damageStack.push_back(endTime);
}

void CurseStatusEffect::update() {
    BaseStatusEffect::update();
    if (emitter) {
        std::shared_ptr<hearth::ParticleEmitter> pinned = emitter;
        pinned->update();
    }
    if (isEnding || !target) {
        return;
    }
    if (Game::time > nextDamageTime) {
        // Counted from now, not from the time it was due, so a long frame loses bites rather than
        // giving several at once.
        nextDamageTime = Game::time + TICK;
        // Pinned: the bite may kill it, and its death raise a zombomb.
        std::shared_ptr<BaseUnit> bitten = target;
        bitten->hitUnit(_damage * static_cast<double>(damageStack.size()));
    }
    std::erase_if(damageStack, [](double end) { return end < Game::time; });
}

void CurseStatusEffect::stop() {
    if (target) {
        target->died.remove(this, &CurseStatusEffect::onTargetDied);
    }
    // With no emitter, or one already completed, no signal would come to end the curse, so it ends
    // here.
    if (!emitter || emitter->isCompleted()) {
        destroy();
        return;
    }
    emitter->recycleParticles = false;
    emitter->completed.addOnce(this, &CurseStatusEffect::onParticlesGone);
}

void CurseStatusEffect::onParticlesGone(hearth::ParticleEmitter&) {
    destroy();
}

void CurseStatusEffect::destroy() {
    if (emitter) {
        emitter->destroy();
    }
    BaseStatusEffect::destroy();
}

void CurseStatusEffect::onTargetDied(BaseUnit& unit) {
    if (dynamic_cast<const Zombomb*>(unit.lastAttacker.get()) != nullptr) {
        return;
    }
    hearth::Delay::call(this, &CurseStatusEffect::addZombie, RISE_DELAY, false,
                        std::static_pointer_cast<BaseUnit>(unit.self()));
}

void CurseStatusEffect::addZombie(std::shared_ptr<BaseUnit> unit) {
    // Counted when the zombomb is due, not at the death: with six about by now, none rises.
    if (!TownManager::zombies || !unit || !unit->body || Game::game == nullptr ||
        TownManager::zombies->size() >= MAX_ZOMBIES) {
        return;
    }
    auto zombie = engine::make<Zombomb>(_zombieDamage);
    if (!zombie->player()) {
        zombie->setPlayer(unit->player());
    }
    zombie->body->position(unit->body->midX(), unit->body->y);
    // A body already gone no longer speaks to the match, so the zombomb goes in by itself.
    if (unit->isDestroyed()) {
        Game::game->addEntity(zombie);
    } else {
        unit->entityCreated.dispatch(zombie, nullptr);
    }
}

void CurseStatusEffect::shiftTime(double delta) {
    BaseStatusEffect::shiftTime(delta);
    // The bite and the stacks are absolute times as well: after a shift of 500, a bite due at 2000
    // comes at 2500.
    nextDamageTime += delta;
    for (double& end : damageStack) {
        end += delta;
    }
}

}  // namespace game
