#pragma once
/// Every fighter of a match is a unit: the hero, the party's followers, the zombombs and turrets, the enemies and
/// bosses, the lobbed enemy bombs, the town pet and the town drunk. A unit has a kind (`type`), a level, its stats
/// for that level, a body, health, an animated view, a weapon and a state machine primed for its kind and the
/// match's mode. Each frame it forgets fallen targets, runs its status effects (which slow it and make it frailer),
/// moves and acts through its current state and stays inside the town.
///
/// Every blow it takes comes through `hitUnit`: the damage with its random spread, defence, rank and the hero's
/// buffs; a critical word and blood; a red blink; and a knockback into the hit state when the attacker is of the
/// kind that pushes. At no hits left it dies: an enemy pays its coins, gives the party experience and feeds the kill
/// combo, a follower leaves the party, and the death state plays the fall or blows the body apart.
///
/// A kind sets its data, weapon class and flags in `init` before calling `create`; what its constructor would do
/// after the unit is built goes in `ready`.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/render/Geometry.h"
#include "game/core/Entity.h"
#include "game/core/StateMachine.h"

namespace engine {
class Image;
}  // namespace engine

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class BaseStatusEffect;
class BaseUnit;
class BaseUnitView;
class BodyExploder;
class Experience;
class Player;
class UnitProps;
class Weapon;

/// The weapon class a unit builds (`weaponOf<TripleShotWeapon>`): from the unit, its cooldown in ms and its
/// projectile speed.
using WeaponClass = std::shared_ptr<Weapon> (*)(BaseUnit* unit, int cooldownTime, double speed);

template <class W>
std::shared_ptr<Weapon> weaponOf(BaseUnit* unit, int cooldownTime, double speed) {
    return engine::make<W>(unit, cooldownTime, speed);
}

class BaseUnit : public Entity {
public:
    /// The push a unit gives to those it knocks back, as a speed.
    static constexpr double KNOCKBACK_STRENGTH = 10;
    static constexpr double STUN_DURATION = 4000;  // game ms
    static constexpr double ATTACK_CHANCE = 0.2;   // of a ready enemy attacking
    static constexpr double IDLE_DRAG = 0.7;

    /// Stores the kind and the level; `init` builds the unit.
    explicit BaseUnit(std::string type, int level = 1);
    ~BaseUnit() override;

    /// A kind sets its stats, weapon class, projectile view and flags here, then calls `create` with its view
    /// class; the base builds a plain unit view.
    void init() override;
    /// After the unit is built: in the escape run its health bar fades out.
    void ready() override;
    /// Body, stats, physics, health, the view of the class, the weapon and the state machine primed for the kind
    /// and the mode; enemies and followers enter their first state here.
    void create(ViewClass viewClass = nullptr) override;
    /// The entity's end, then what the unit holds goes: its references, effects, listeners, exploder, states,
    /// red blink, clip callbacks, health bar, health and weapon.
    void destroy() override;
    /// Forgets the hero, the last hit's source, the attack and chase targets and the stats.
    void reset() override;
    void releaseReferences() override;
    /// Units take their blows through `hitUnit`; this one is an error.
    bool hit(double value, Entity* attacker = nullptr, Bullet* bullet = nullptr) override;
    /// Without a state machine, or in its death state.
    bool isDead() const override;
    /// One frame, in the order of the unit's rules (see the class comment).
    void update() override;

    // -- The view.
    /// The muzzle offset from the body's top-left; none is the body's centre.
    virtual std::optional<engine::Point> attackPoint() const;
    /// Its view plays "idle".
    virtual bool isIdle() const;
    spriter::SpriterClip* spriterView() const;
    engine::Image* shadow() const;
    /// Fades the health bar in or out.
    virtual void showHealthbar(bool value);
    /// Grows the view and the body by `factor` (a boss wave's giants).
    void scale(double factor);

    // -- Targets, aim and movement.
    /// The hero, as the match had it when this unit was made; none for the hero itself.
    const std::shared_ptr<Player>& player() const { return _player; }
    void setPlayer(std::shared_ptr<Player> value) { _player = std::move(value); }
    virtual double walkSpeed() const;
    virtual double runSpeed() const;
    virtual bool canAttack2() const { return false; }
    /// An enemy may chase the hero while the party outnumbers the enemies already after it.
    virtual bool canChasePlayer() const;
    /// An enemy sees the hero within its sight range, unless the hero is out of play or the enemy still outside
    /// the town.
    virtual bool canSeePlayer() const;
    /// The target when a weapon area reaches one of its hit areas; the hero only while it is seen.
    std::shared_ptr<Entity> checkTarget(const std::shared_ptr<Entity>& target) const;
    /// The last of `targets` that `checkTarget` accepts.
    std::shared_ptr<Entity> checkTargets() const;
    /// Enters the chase state.
    void startMoving();
    /// Fires the weapon at the attack target (its middle; the fountain's lower part), or along `angle`; followers
    /// lead a moving target and fire faster with rank. Only when the cooldown allows, unless forced.
    virtual void attack(bool forceShot = false, double angle = engine::NaN);
    virtual void attack2(bool forceShot = false, double angle = engine::NaN);
    /// Builds the weapon: the class with the stats' cooldown and speed, the targets, the damage, the range and a
    /// round range area centred on the body.
    virtual std::shared_ptr<Weapon> createWeapon(WeaponClass type, ViewClass bulletView, const UnitProps& stats);
    /// The weapon's range circle becomes `size` px across, centred on the body.
    void sizeWeaponBody(double size);
    /// Faces the attack target, or the way it runs when there is none alive.
    void faceAttackTarget();
    /// Faces the way it moves, while it moves sideways.
    void faceRunDirection();
    /// At rest: drag, no pending attack, the "idle" animation (from a random point when asked).
    virtual void idle(bool random = false);
    /// Enters the state of that class (ignored while the machine is locked or already there).
    void changeState(const StateClass& type);
    template <class S>
    void changeState() {
        changeState(stateClass<S>());
    }

    // -- Experience.
    virtual void addXp(int value);
    int currentExperienceLevel() const;

    // -- Blows, stuns, healing and death.
    /// Takes a blow: true when taken, false when refused (see the class comment).
    virtual bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                         bool critical = false);
    /// Whether a damaging blow knocks this unit back.
    virtual bool allowKnockback(int physical, int magic, Entity* attacker, Bullet* bullet);
    /// A shielded unit deals with a projectile that reaches it here and answers true; the projectile then does
    /// nothing more.
    virtual bool checkShieldHit(Bullet& bullet, const std::shared_ptr<Entity>& shooter);
    void heal(double amount);
    /// Stuns for `duration` game ms and pushes it (bosses and enemies still outside the town stand).
    virtual void stun(double vx = 0, double vy = 0, double duration = STUN_DURATION);
    /// Kills it through its health.
    void die();
    /// Pays its reward in coins where it stands.
    virtual void dropReward();
    void addStatusEffect(const std::shared_ptr<BaseStatusEffect>& effect);

    // -- Per-frame factors that status effects set.
    virtual double slowFactor() const { return _slowFactor; }
    void setSlowFactor(double value) { _slowFactor = value; }
    double weaknessMultiplier() const { return _weaknessMultiplier; }
    void setWeaknessMultiplier(double value) { _weaknessMultiplier = value; }
    double knockBackStrength() const { return _knockBackStrength; }
    void setKnockBackStrength(double value) { _knockBackStrength = value; }
    /// A hatching unit is neither hit nor targeted.
    bool isHatching() const { return _isHatching; }
    void setIsHatching(bool value);

    /// What it walks toward, set by the chase states.
    std::shared_ptr<Entity> chaseTarget;
    /// What the next shot is aimed at.
    std::shared_ptr<Entity> attackTarget;
    /// The boss that a part unit belongs to.
    std::shared_ptr<BaseUnit> owner;
    std::vector<std::shared_ptr<BaseStatusEffect>> statusEffects;
    /// Whoever dealt the last blow, taken or not; none for a blow without one.
    std::shared_ptr<Entity> lastAttacker;
    /// The entity's view, as a unit view.
    std::shared_ptr<BaseUnitView> unitView;
    ViewClass bulletViewClass = nullptr;
    std::shared_ptr<Weapon> weapon2;
    /// Followers only.
    std::shared_ptr<Experience> experience;
    /// The projectile and the attacking unit of the last damaging blow, read by the hit state.
    std::shared_ptr<Bullet> hitBullet;
    std::shared_ptr<BaseUnit> hitSource;
    /// Not yet in play: walking in, or joining the party.
    bool isSpawning = true;
    bool stopWhenInRange = true;
    /// The base cooldown, in ms, that rank shortens.
    int weaponCooldown = 0;
    bool isBoss = false;
    /// Wholly on camera this frame.
    bool isFullyVisible = false;
    /// A follower's shop level or an enemy's variant.
    int level;
    /// A `UnitTypes` value.
    std::string type;
    /// A `UnitSize` value.
    std::string size;
    bool isBackRow = false;
    std::shared_ptr<UnitProps> props;
    /// Formation offsets in the hero's heading, whole px.
    int offsetX = 0;
    int offsetY = 0;
    /// In unit sizes.
    int sightRange = 0;
    engine::Point moveToPt;
    /// The last damaging blow pushes.
    bool doKnockback = false;
    double attackAngle = engine::NaN;
    WeaponClass weaponClass;
    /// The last blow taken was explosive: at death the body is blown apart.
    bool explodeOnDeath = false;
    double explodeSpeed = 1;
    bool hasAngledAttacks = true;
    /// The pad that steers this follower in co-op; -1 is none.
    int controllerIndex = -1;
    double attackChance = ATTACK_CHANCE;
    /// Not held inside the town's left edge.
    bool ignoreBounds = false;
    /// The unit, as it dies and before its death state starts.
    engine::Signal<BaseUnit&> died;
    /// Blows itself up: its hits neither blink it nor push it.
    bool isExploding = false;
    bool skipHitStates = false;
    StateClass chaseState;
    StateClass deathState;
    /// An attack animation runs.
    bool isFiring = false;
    bool attackClosest = false;
    bool isStunnable = true;
    double stunDuration = STUN_DURATION;

    /// The match clock was moved by `delta` ms: the pauses between critical words and blood splats keep their
    /// distance from now.
    void shiftTime(double delta) {
        lastCritFloaty += delta;
        lastBloodSpurt += delta;
    }

protected:
    /// The states of the kind beyond the generic ones, and a follower's experience; enemies and followers enter
    /// their first state.
    virtual void primeKindStates();
    /// Rank gained: full health, and the rank on the health bar.
    virtual void onLevelUp();
    /// A slowed unit waits longer between shots.
    virtual void updateWeapon();
    /// On camera, partly and wholly; the view shows only while on camera.
    virtual void checkVisible();
    virtual void onHurt(Entity* entity);
    virtual void onDied(Entity* entity);
    /// The hit point of a blow, clamped to the body.
    engine::Point hitPoint(const Bullet* bullet) const;

    std::shared_ptr<Player> _player;
    std::shared_ptr<BodyExploder> bodyExploder;
    double _slowFactor = 1;
    double _weaknessMultiplier = 1;
    double _knockBackStrength = KNOCKBACK_STRENGTH;
    bool _isHatching = false;
    /// The last aim offset, whole px.
    int dx = 0;
    int dy = 0;
    /// Game ms until which no further critical word shows.
    double lastCritFloaty = 0;
    /// Game ms of the last blood splat.
    double lastBloodSpurt = 0;

private:
    /// What `destroy` lets go of beyond the entity's end.
    void releaseUnit();
};

/// The kind of a unit (`BaseUnit::type`); empty for anything that is not a unit, or none.
const std::string& unitTypeOf(const Entity* entity);

}  // namespace game
