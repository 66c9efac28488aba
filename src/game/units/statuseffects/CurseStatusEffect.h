#pragma once
/// The necromancer's curse on an enemy: once a second it hurts the enemy by its damage for every hit still
/// stacked on it, with dark wisps rising off it. Each further hit adds a stack that lasts the curse's whole time
/// and puts the curse's end that far off again. An enemy that dies cursed, by any blow but a zombomb's, rises a
/// second later as a zombomb on the hero's side, unless six are about already; the curse outlives the necromancer
/// that laid it, and the zombomb rises even after the body is gone.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/units/statuseffects/BaseStatusEffect.h"

namespace hearth {
class ParticleEmitter;
}  // namespace hearth

namespace game {

class CurseStatusEffect final : public BaseStatusEffect {
public:
    /// Fewer zombombs than this must be about for the curse to raise one.
    static constexpr std::size_t MAX_ZOMBIES = 6;
    static constexpr double TICK = 1000;        // game ms between two bites
    static constexpr double RISE_DELAY = 1000;  // game ms from the death to the zombomb
    /// A zombomb's blast, per point of the curse's damage.
    static constexpr double ZOMBIE_DAMAGE_SHARE = 40;

    CurseStatusEffect(std::shared_ptr<BaseUnit> target, int duration = 0, double damage = 1);

    /// The wisps, the death watch and the first bite a second from now.
    void init() override;
    /// One more stack for `duration` game ms, and the curse's end with it.
    void stack(int duration);
    /// The end test, the wisps, and a bite once its time has passed; spent stacks drop.
    void update() override;
    /// No more bites or deaths watched; the curse ends with its last wisp.
    void stop() override;
    void destroy() override;
    void shiftTime(double delta) override;

    double damage() const { return _damage; }
    double zombieDamage() const { return _zombieDamage; }
    std::size_t stacks() const { return damageStack.size(); }
    /// Spent: it bites no more and only its wisps are left.
    bool hasEnded() const { return isEnding || _isComplete; }

    std::shared_ptr<hearth::ParticleEmitter> emitter;

private:
    void onTargetDied(BaseUnit& unit);
    void addZombie(std::shared_ptr<BaseUnit> unit);
    void onParticlesGone(hearth::ParticleEmitter&);

    double nextDamageTime = 0;
    double _damage;
    double _zombieDamage;
    /// The end time of each live stack, in game ms.
    std::vector<double> damageStack;
};

}  // namespace game
