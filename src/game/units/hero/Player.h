#pragma once
/// The hero: the bard the player steers through the town. The hero gathers notes and spends them on solos, which
/// slow the world to a tenth while the guitar plays: a summon solo brings the followers paid for, a power solo
/// boosts the whole party's speed, attack or defence for as long as the power-up tune lasts, and a stun solo,
/// charged by a full kill combo, knocks the enemies around the hero senseless. The hero leads the party in
/// formation, banks the gold it loots, takes at most one hit every two seconds, and dies like anyone else.
///
/// One hero exists per match, built by the match and read by every unit as `player`. Its class-wide boosts and
/// invincibility are read by every unit of the match.

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Timers.h"
#include "game/units/BaseUnit.h"

namespace game {

class BasePet;
class Body;
class PlayerView;

class Player : public BaseUnit {
public:
    /// A first summon solo's zoom, and each chained long solo's factor on the zoom before it.
    static constexpr double SOLO_ZOOM = 1.5;
    static constexpr double CHAINED_SOLO_ZOOM = 1.2;
    static constexpr double STUN_SOLO_ZOOM = 2;
    /// The world's pace while a solo plays.
    static constexpr double SOLO_SLOW_FACTOR = 0.1;
    /// Game ms between two hits that land on the hero.
    static constexpr int HIT_COOLDOWN = 2000;
    /// Game ms from standing still to jamming.
    static constexpr double JAM_DELAY = 1500;

    /// Multiplies the party's pace and every weapon's shot speed; 1 while no boost runs.
    static inline double speedBoost = 1;
    /// Multiplies the damage that enemies take.
    static inline double attackBoost = 1;
    /// Multiplies the damage that the hero, the party and the zombombs take.
    static inline double defenceBoost = 1;
    /// While true, neither the hero nor any follower takes hits.
    static bool isInvincible() { return _isInvincible; }
    static void setIsInvincible(bool value) { _isInvincible = value; }

    /// The match builds its hero with `canShoot` false; the hero never shoots either way.
    explicit Player(bool canShoot = true);

    void init() override;
    /// What the hero is given once built: its notes and pace for the mode, its hit cooldown, its first idle.
    void ready() override;
    void create(ViewClass viewClass = nullptr) override;
    void update() override;
    void destroy() override;
    void releaseReferences() override;

    /// Out of hits, or without a state machine (after `destroy`).
    bool isDead() const override;
    /// Enemies stop seeing a dead hero.
    bool ignoreMe() const override;
    /// Standing still: idling or jamming.
    bool isIdle() const override;
    double walkSpeed() const override;
    double runSpeed() const override;
    /// The hero gains none itself: each party member takes it, last to first.
    void addXp(int value) override;
    /// Refused while invincible or soloing; otherwise the unit's own intake.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;

    /// The move vector, the stick's direction and strength in stage pixels.
    void setMoveTarget(int x, int y);
    /// Banks looted gold; the gold looted within a quarter second floats as one sum over the first target (none:
    /// over the hero).
    void addGold(int value, const std::shared_ptr<Entity>& target = nullptr);

    /// Party membership. Joining re-forms the party and tells `followerAdded` on every call, also for a member;
    /// a caged guest walking up is set free.
    void addFollower(const std::shared_ptr<BaseUnit>& follower);
    void removeFollower(const BaseUnit& follower);
    bool hasFollower(const BaseUnit& follower) const;

    void stopMusic();
    void headBang(bool value);
    /// Idles afresh and starts the jam timer.
    void startIdle();
    /// A developer aid: a well-upgraded hero with a heap of notes.
    void demoUpgrades();

    // Solos.
    bool isSoloing() const { return _isSoloing; }
    bool isStunSoloing() const { return _isStunSoloing; }
    bool isPowerSoloing() const { return _isPowerSoloing; }
    bool canPowerSolo() const;
    bool canSummonSolo() const;
    /// The next short solo, or, during a solo, one long solo queued after it (only one).
    void startSummonSolo(const std::string& type = "");
    /// Plays the solo `type` (a solo tune's id) at `soloZoom`, the world slowed.
    void startSolo(const std::string& type, double soloZoom = SOLO_ZOOM);
    /// Ends any solo at once, with the long solo queued after it.
    void endSolo();
    void startPowerSolo(const std::string& type);
    void endPowerSolo();
    void startStunSolo();
    /// The stun itself: enemies near the hero reel, enemy shots fizzle, the ground shakes.
    void activateStunSolo();

    std::shared_ptr<PlayerView> playerView;
    /// The town pet that trots after the hero, while the upgrade is bought; only in the campaign.
    std::shared_ptr<BasePet> pet;

    /// The formation's heading: the run direction turned half round.
    double moveAngle = std::numbers::pi;
    /// The party, in formation order.
    std::vector<std::shared_ptr<BaseUnit>> followers;
    double noteCount = 0;
    double maxNotes = 0;
    /// Notes a 17 ms frame.
    double noteRechargeRate = 0;
    /// The stick's strength, 0 to 1, as the match feeds it.
    double walkFactor = 1;
    /// Added to the walk and run speeds.
    double speedUpgrades = 0;
    /// The formation's spacing, in unit sizes.
    double followDistance = 1;
    /// Pickups nearer than this many unit sizes fly to the hero.
    double attractRange = 2;
    /// Enemies chasing the hero, counted each frame.
    int enemyCount = 0;
    bool headsBeBanging = false;
    /// The final boss has fallen and the victory runs; no more solos.
    bool isVictorious = false;
    bool disablePowerSolos = false;
    bool disableSummonSolos = false;
    /// The escape run's box under the feet, tested against pits.
    std::shared_ptr<Body> footHitBox;
    /// Game ms at which standing turns to jamming; -1 is off.
    std::int64_t startJamTime = -1;
    std::string currentAnimation;
    double noteBonus = 1;
    int floatGold = 0;
    bool goldFloatPending = false;
    double speedBuffValue = 1;
    double attackBuffValue = 1;
    double defenceBuffValue = 1;

    // The solos' record.
    int lastSolo = 1;
    std::string lastBigSolo;
    /// The long solo queued after the one playing; empty when none.
    std::string nextSolo;
    /// "speed", "attack", "defence", or empty.
    std::string currentPowerSolo;
    double soloZoom = SOLO_ZOOM;

    engine::Signal<> soloStarted;
    /// The last solo of a chain is over; `endSolo` drops every listener.
    engine::Signal<> soloCompleted;
    engine::Signal<const std::shared_ptr<BaseUnit>&> followerAdded;

protected:
    void onDied(Entity* entity) override;
    void onHurt(Entity* entity) override;

private:
    void applyMode();
    void buildFootHitBox();
    void updateNotes();
    void updateSteering();
    void updateBoosts();
    void orderFollowers();
    void onHealed();
    void onGoldenAxeUnlocked();
    void showGoldFloaty();
    void onViewSoloComplete();
    void onSoloComplete();
    void playQueuedSolo();
    void onStunSoloSlow();
    void onStunSoloSteady();
    void onStartStunSoloComplete();
    void stunEnemy(BaseUnit& enemy);
    /// The solo sparkles afresh at `factor` times their own size.
    void restartSoloEmitter(double factor);
    std::string smallSolo();
    std::string bigSolo();

    static inline bool _isInvincible = false;

    bool _canShoot;
    bool _boundsTaken = false;
    bool _isSoloing = false;
    bool _isStunSoloing = false;
    bool _isPowerSoloing = false;
    std::shared_ptr<Entity> _goldTarget;
    engine::TimerId _goldTimer = 0;
    engine::TimerId _queuedSoloTimer = 0;
};

}  // namespace game
