#pragma once
/// The imps: fire sprites that hang back and spit fireballs from their heads in volleys. The small one never
/// turns on the hero while the fountain stands and is now and then magical; the big one fires a single rocket
/// that bursts on the ground and kicks it back, three of them in an insane campaign. In the escape run imps shoot
/// straight up or down across the road.

#include <optional>

#include "engine/core/Numbers.h"
#include "game/units/BaseUnit.h"

namespace game {

class ImpView;

class Imp : public BaseUnit {
public:
    /// Notes a magical imp spills.
    static constexpr int MAGIC_NOTES = 5;
    /// The escape run's wind-up before a volley, in game ms; its director sets it per imp.
    static constexpr int ATTACK_DELAY = 750;

    /// Level 1 or 2, both from the "imp" record.
    explicit Imp(int level = 1);

    void init() override;
    void ready() override;
    void create(ViewClass viewClass = nullptr) override;
    bool canChasePlayer() const override;
    void dropReward() override;
    /// The middle of its head, where its shots leave, in the body's frame.
    std::optional<engine::Point> attackPoint() const override;

    /// One forced fireball at the attack target's middle; nothing without one. Answers whether it went.
    bool fireball();
    /// A fireball with a head start in its growth, and the kick back away from the target.
    void rocketAttack();
    /// One forced shot straight up or down the screen, while it lives.
    void shootVertical(bool up = false);

    ImpView* impView() const;
    bool isMagical() const { return _isMagical; }
    void setIsMagical(bool value);

    int attackDelay = ATTACK_DELAY;
    /// The angle of the last aim.
    double shotAngle = engine::NaN;

protected:
    void onDied(Entity* entity) override;

private:
    bool _isMagical = false;
};

}  // namespace game
