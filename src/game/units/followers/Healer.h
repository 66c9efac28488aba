#pragma once
/// The healer: a back-row follower that heals instead of fighting. Whenever the hero stands still while he or a
/// party member is hurt, it stops and casts, and every hurt member but the healers, and the hero, mends a little
/// each frame while the healer pays the same from its own health: a long heal may cost it its life.

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "game/core/Weapon.h"
#include "game/units/BaseUnit.h"

namespace game {

class HealerWeapon;

class Healer : public BaseUnit {
public:
    /// A heal particle rises by this share of a unit size every frame, and fades by this much.
    static constexpr double PARTICLE_SPEED = 0.005;
    static constexpr double PARTICLE_ALPHA = 0.015;

    explicit Healer(int level = 1);
    void init() override;
    /// The state's frame, then the heal: everyone hurt mends, and the healer pays once a frame.
    void update() override;
    /// The particles in flight go with it, and its sparkles at once.
    void destroy() override;

    void startHeal();
    void endHeal();

    bool isHealing = false;
    std::shared_ptr<HealerWeapon> healWeapon;
    std::vector<std::shared_ptr<engine::Image>> activeParticles;
    /// Game ms after which the next frame sends up particles.
    double nextParticleTime = 0;

private:
    void heal();
    void spawnParticle(const Entity& target);
    void riseParticles();
};

/// The healer's weapon fires nothing: it says when there is someone to heal and who.
class HealerWeapon : public Weapon {
public:
    using Weapon::Weapon;
    /// The hero stands still ("idle" or "jam") and he, or a party member that is no healer, is hurt.
    bool canAttack() const override;
    /// Its own list, made anew: the hero if hurt, then every hurt party member but the healers, from the last.
    const EntityList& getTargets();
    /// Nothing leaves a healer's wand.
    bool fireBullet(double x = 0, double y = 0, double angle = 0, bool forceShot = false) override;
    void releaseReferences() override;

private:
    bool isHealable(const std::shared_ptr<BaseUnit>& member) const;

    EntityList _healTargets;
};

}  // namespace game
