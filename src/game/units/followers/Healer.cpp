/*
 * Mends the hurt hero and followers a little each frame while the hero stands idle, and pays for
 * it with the healer's own health. HealerWeapon decides whether there is anyone to mend and lists
 * them; it fires no bullets. startHeal() and endHeal() switch the healing on and off, and update()
 * does the work in between. The particles live on the match's layer, so the healer keeps its own
 * list of them to move, fade and remove.
 */
#include "game/units/followers/Healer.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/followers/HealerAttackState.h"
#include "game/units/followers/HealerView.h"
#include "game/units/hero/Player.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double PER_MS = 0.001;  // the data's heal rate is per second, the frame's per ms
constexpr double BUFF_VOLUME = 0.75;
constexpr double PARTICLE_PAUSE = 400;  // game ms between two puffs of particles, plus up to the spread
constexpr double PARTICLE_SPREAD = 200;
constexpr double PARTICLE_SCALE = 0.65;  // of the world scale
constexpr double PARTICLE_WIDTH = 0.6;   // of the target's width, from its left, where a particle may start
constexpr const char* PARTICLE = "inGame/healparticle";
}  // namespace

Healer::Healer(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Healer::init() {
    props = UnitProps::create("healer", level);
    bulletViewClass = nullptr;
    isBackRow = true;
    hasAngledAttacks = false;
    create(&viewOf<HealerView>);
    // Cooldown and damage are read from the first weapon before it is destroyed, then carried over
    // to the heal weapon. A damage of 20 becomes a rate of 0.02 per ms.
    const int cooldown = weapon ? weapon->cooldownTime() : 0;
    const double rate = weapon ? weapon->physicalDamage * PER_MS : 0;
    if (weapon) {
        weapon->destroy();
    }
    healWeapon = engine::make<HealerWeapon>(this, cooldown, props->bulletSpeed);
    healWeapon->physicalDamage = rate;
    healWeapon->targets = targets;
    // Both pointers now share one object, so code that asks the plain weapon gets the healer's
    // rules too.
    weapon = healWeapon;
    state->primeStates(engine::make<HealerAttackState>(this));
}

void Healer::startHeal() {
    // Nothing is mended here: the flag lets update() heal frame by frame.
    isHealing = true;
    if (auto* shown = dynamic_cast<HealerView*>(unitView.get())) {
        shown->setEmitting(true);
    }
    Sounds::play(Sounds::FX_MAGIC_BUFF, BUFF_VOLUME);
}

void Healer::endHeal() {
    isHealing = false;
    if (auto* shown = dynamic_cast<HealerView*>(unitView.get())) {
        shown->setEmitting(false);
    }
}

void Healer::update() {
    // Keeps this object alive through the base update, so that the checks after it can still read
    // its members.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || !healWeapon) {
        return;
    }
    if (isHealing) {
        if (healWeapon->canAttack()) {
            heal();
        } else {
            idle();
        }
    }
    // Runs whether or not it is healing, so that puffs already in the air go on rising and fading.
    riseParticles();
}

void Healer::heal() {
    // Decided once for the whole frame, so every patient gets a particle in the same puff. The
    // next puff is due 400 to 600 ms later.
    const bool puff = Game::time > nextParticleTime;
    if (puff) {
        nextParticleTime = Game::time + PARTICLE_PAUSE + engine::random().next() * PARTICLE_SPREAD;
    }
    // At a rate of 0.02 and a frame of 16 ms, each patient gains 0.32 before the hero's speed
    // boost is multiplied in.
    const double amount = healWeapon->physicalDamage * Game::frameDelta * Player::speedBoost;
    // A copy: a heal may end a member's frame, and the weapon makes its list anew next time.
    const EntityList patients = healWeapon->getTargets();
    // The weapon lists the hero first and the followers backwards, so this reverse walk mends the
    // followers in party order and the hero last.
    for (auto patient = patients.rbegin(); patient != patients.rend(); ++patient) {
        if (puff) {
            spawnParticle(**patient);
        }
        if (auto* member = dynamic_cast<BaseUnit*>(patient->get())) {
            member->heal(amount);
        }
    }
    // One price a frame, however many mend.
    if (health) {
        // The local pointer holds the health object until hit() returns, even if the blow makes
        // the healer let go of it.
        std::shared_ptr<Health> own = health;
        own->hit(amount);
    }
}

void Healer::spawnParticle(const Entity& target) {
    // The match's top layer, over every unit.
    engine::DisplayObjectContainer* layer = Game::game != nullptr ? Game::game->projectileLayer() : nullptr;
    if (layer == nullptr || !target.body) {
        return;
    }
    auto particle = hearth::Textures::getImage(PARTICLE);
    particle->setScale(Game::scale * PARTICLE_SCALE);
    const Body& at = *target.body;
    // Starts at the target's bottom edge: for a target at x 100 and 50 wide, somewhere from 100 to
    // 130.
    particle->setPosition(at.x + engine::random().next() * PARTICLE_WIDTH * at.width, at.y + at.height);
    layer->addChild(particle);
    activeParticles.push_back(particle);
}

void Healer::riseParticles() {
    const double rise = PARTICLE_SPEED * Game::unitSize();
    // Iterates over a copy, because faded particles are erased from the real list inside the loop.
    const auto flying = activeParticles;
    for (const auto& particle : flying) {
        particle->setY(particle->y() - rise);
        particle->setAlpha(particle->alpha() - PARTICLE_ALPHA * Game::frameFactor);
        if (particle->alpha() <= 0) {
            particle->removeFromParent();
            std::erase(activeParticles, particle);
        }
    }
}

void Healer::destroy() {
    // The particles hang on the match's layer rather than in the healer's view, so they are taken
    // off one by one.
    for (const auto& particle : activeParticles) {
        particle->removeFromParent();
    }
    activeParticles.clear();
    if (auto* shown = dynamic_cast<HealerView*>(unitView.get())) {
        shown->removeEmitter();
    }
    BaseUnit::destroy();
}

// Looks at need, not at a cooldown: the hero must stand idle, and he or a healable follower must
// be damaged. The moment he moves, healing stops.
bool HealerWeapon::canAttack() const {
    const BaseUnit* healer = unit();
    const std::shared_ptr<Player>& hero = healer != nullptr ? healer->player() : nullptr;
    if (!hero || hero->isDestroyed() || !hero->isIdle()) {
        return false;
    }
    if (hero->health && hero->health->isDamaged()) {
        return true;
    }
    for (const auto& member : hero->followers) {
        if (isHealable(member)) {
            return true;
        }
    }
    return false;
}

void HealerWeapon::releaseReferences() {
    Weapon::releaseReferences();
    releaseList(_healTargets);
}

// Rebuilds the list on each call and returns a reference to it, so the next call changes what an
// earlier caller still holds. Without a hero the list is empty. The tests for damage match those
// in canAttack().
const EntityList& HealerWeapon::getTargets() {
    _healTargets.clear();
    const BaseUnit* healer = unit();
    const std::shared_ptr<Player>& hero = healer != nullptr ? healer->player() : nullptr;
    if (!hero) {
        return _healTargets;
    }
    if (hero->health && hero->health->isDamaged()) {
        _healTargets.push_back(hero);
    }
    for (auto member = hero->followers.rbegin(); member != hero->followers.rend(); ++member) {
        if (isHealable(*member)) {
            _healTargets.push_back(*member);
        }
    }
    return _healTargets;
}

// Reports that no shot left, whatever the arguments; the mending goes through Healer::heal().
bool HealerWeapon::fireBullet(double, double, double, bool) {
    return false;
}

// Healers are left out, so a healer can neither win back the health it spends nor mend another
// healer. Empty entries and dead or unhurt members are passed over as well.
bool HealerWeapon::isHealable(const std::shared_ptr<BaseUnit>& member) const {
    return member && !member->isDead() && member->health && member->health->isDamaged() &&
           dynamic_cast<const Healer*>(member.get()) == nullptr;
}

}  // namespace game
