#pragma once
/// A zombomb: a cursed enemy risen on the hero's side. It claws its way up, shambles after the hero with the
/// party, and once it has settled in it blows up on the first enemies it touches, hurting each of them. Any blow
/// at all kills it first, and it falls without going off. At most six are about at once.

#include "game/units/BaseUnit.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class Zombomb : public BaseUnit {
public:
    static constexpr double EXPLODE_DAMAGE = 50;
    /// The burst's pieces fly apart this fast.
    static constexpr double BURST_SPEED = 1.5;

    explicit Zombomb(double explodeDamage = EXPLODE_DAMAGE);

    /// One hit point, no bar, an explosive touch; it rises and counts among the zombombs about.
    void init() override;
    /// Whatever the blow, it dies of it.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    /// The frame, then the blast on every live enemy it touches, once it has settled in.
    void update() override;

    double explodeDamage;

protected:
    /// No longer among the zombombs about; then the fall, or the burst after a blast.
    void onDied(Entity* entity) override;

private:
    void onSpawnComplete(spriter::SpriterClip&);
    /// Its blow on `enemy`, and the smoke, shakes and bang that go with it.
    void explodeOn(BaseUnit& enemy);
};

}  // namespace game
