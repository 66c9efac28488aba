#pragma once
/// Dreadback: a guest gunner in the back row, first met locked in a cage on the escape road. He fires only while he
/// stands still, and only at an enemy roughly level with him, going round three attacks: a burst of three shots, a
/// slow rocket that bursts into a crater for double damage, and a sniper shot that pierces the whole line for
/// double damage and knocks everyone it hits back.

#include <string>
#include <vector>

#include "game/core/Weapon.h"
#include "game/units/BaseUnit.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class DreadbackWeapon;

class Dreadback : public BaseUnit {
public:
    static inline const std::string ATTACK_GUN = "attackGun";
    static inline const std::string ATTACK_ROCKET = "attackRocket";
    static inline const std::string ATTACK_SNIPE = "attackSnipe";
    /// The pace of his "run" while he trails the hero: he stomps.
    static constexpr double RUN_ANIM_SPEED = 1.75;
    /// Clip ms into an attack of each shot: the burst has three, the others the first alone.
    static constexpr int FIRST_SHOT = 360;
    static constexpr int BURST_SHOTS[] = {360, 540, 750};

    explicit Dreadback(int level = 1);
    void init() override;
    /// The base frame, then he turns to his target, except on the run.
    void update() override;
    /// Nothing: his shots leave only at the times his attack animation sets.
    void attack(bool forceShot = false, double angle = engine::NaN) override;

    /// The animation of the attack now due, with its shots armed on the clip; the party's brain calls it.
    void startAttack();
    /// One shot of that kind at the attack target's present place; none without a target.
    void fireBullet(const std::string& type);

    /// The attack that comes next: gun, rocket, sniper, and round again.
    std::string currentAttackType = ATTACK_GUN;
    /// The main weapon, as his.
    DreadbackWeapon* dreadWeapon = nullptr;

private:
    void onAttackComplete(spriter::SpriterClip&);
    void fireCurrent();
};

/// Dreadback's guns: ready only while he stands idle, aimed only along his own line, loaded by the kind of attack,
/// and the rocket's blast is a crater on the ground.
class DreadbackWeapon : public Weapon {
public:
    DreadbackWeapon(Entity* entity, int cooldownTime = 50, double speed = 1);
    /// Only while his view plays "idle"; then the cooldown decides.
    bool canAttack() const override;
    /// One on-screen enemy in reach whose first hit area's middle lies less than `minFireDistance` above or below
    /// his own, the last such in the list; none otherwise. Both flags are ignored.
    const EntityList* getTargetsInRange(bool justOne = false, bool targetOffscreen = false) override;
    void releaseReferences() override;
    /// The base shot with the picture of `attackType`; a shot that has just left is then loaded for its kind.
    bool fireBullet(double x = 0, double y = 0, double angle = 0, bool forceShot = false) override;
    /// A rocket bursts into a crater where it struck, or where it came down; every other shot is a plain hit.
    void bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) override;

    /// Px: how far from level an enemy may stand.
    double minFireDistance = 0;
    /// The kind of the next shot.
    std::string attackType = Dreadback::ATTACK_GUN;

private:
    EntityList _level;
};

}  // namespace game
