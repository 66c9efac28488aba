#pragma once
/// The dwarf: a front-row follower that throws a spinning hammer at the nearest enemy in reach. The hammer turns
/// back at its first hit, stuns every enemy it strikes on the way, and comes home charged when it struck anyone.
/// A charged dwarf smashes the ground as soon as an enemy steps close, even with a later hammer still in the air:
/// a crater that deals five times the hammer's damage to everyone standing in it.

#include "game/units/BaseUnit.h"

namespace game {

class Bullet;
class DwarfView;

class Dwarf : public BaseUnit {
public:
    /// Game ms that a hammer's blow stuns an enemy.
    static constexpr double STUN_TIME = 1500;
    /// Unit sizes from the dwarf's middle to an enemy's, nearer than which a charged dwarf smashes.
    static constexpr double SMASH_REACH = 0.8;
    /// The crater's width, in unit sizes.
    static constexpr double CRATER_SIZE = 3.5;
    /// The crater's damage, in hammer blows.
    static constexpr double SMASH_DAMAGE = 5;

    explicit Dwarf(int level = 1);
    void init() override;
    /// The unit's frame, then the cooldown held while the hammer flies, and the smash once charged and close.
    void update() override;
    void destroy() override;

    /// The crater at the attack target (or the dwarf itself, without one); it spends the charge. An error inside
    /// abandons the smash and is logged.
    void crush();

    /// A hammer came home, or vanished: the dwarf is charged when it hit anyone.
    bool smashEnabled() const { return _smashEnabled; }
    /// Also shows the charged hammer in the dwarf's hand, or the plain one.
    void setSmashEnabled(bool value);

    /// A hammer is in the air.
    bool waitingForHammer = false;

private:
    void onBulletFired(Bullet* bullet);
    void onHammerCaught(Entity& hammer);
    /// Before the hammer's blow lands: an enemy is stunned, and any unit struck charges the hammer.
    void onUnitHit(Entity* entity, Bullet* bullet);
    /// The first enemy, from the last in the list, close enough to smash; none when there is none.
    std::shared_ptr<Entity> enemyInReach() const;
    DwarfView* dwarfView() const;

    bool _smashEnabled = false;
};

}  // namespace game
