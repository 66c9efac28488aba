#pragma once
/// The wizard: a back-row follower that cracks lightning along its own line of the battlefield. It shoots only an
/// enemy that stands roughly level with it; the bolt passes through every enemy on its way, hurts and knocks back
/// each of them once, and vanishes as it leaves the screen. A glowing staff shows that the next bolt is ready.

#include "game/core/Weapon.h"
#include "game/units/BaseUnit.h"

namespace game {

class WizardView;

class Wizard : public BaseUnit {
public:
    static constexpr double KNOCKBACK_BASE = 20;
    static constexpr double KNOCKBACK_PER_LEVEL = 5;

    explicit Wizard(int level = 1);
    void init() override;
    /// The base frame, then the staff: it glows while the wizard follows or rests and a bolt is ready.
    void update() override;
    /// One bolt from the staff's height at the attack target, not led; both arguments are ignored.
    void attack(bool forceShot = false, double angle = engine::NaN) override;

    /// Its view, as a wizard's.
    WizardView* wizView = nullptr;
};

/// The wizard's lightning: it finds only an enemy level with the wizard, and its bolts pierce and die off screen.
class WizardWeapon : public Weapon {
public:
    WizardWeapon(Entity* entity, int cooldownTime = 50, double speed = 1);
    /// One on-screen enemy in reach whose middle lies within `minFireDistance` of the wizard's, the last such in
    /// the list; none otherwise. Both flags are ignored.
    const EntityList* getTargetsInRange(bool justOne = false, bool targetOffscreen = false) override;
    void releaseReferences() override;
    /// The base shot; a bolt that has just left flies through enemies and dies off screen.
    bool fireBullet(double x = 0, double y = 0, double angle = 0, bool forceShot = false) override;

    /// Px: how far from level an enemy may stand.
    double minFireDistance = 0;
    /// The two middles compared last, whole px.
    int foot1 = 0;
    int foot2 = 0;

private:
    EntityList _level;
};

}  // namespace game
