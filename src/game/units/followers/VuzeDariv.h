#pragma once
/// The meat stack, a guest follower with two heads that shoots tears. It bleeds for a while after every blow and
/// leaves drops of blood on the ground; it hits harder and shoots faster the more health it has lost; and while it
/// bleeds, or is badly hurt, the hero and the whole party move and attack faster. It learns nothing from kills, a
/// new rank does not heal it, and bacon never does.

#include <memory>
#include <vector>

#include "engine/display/Texture.h"
#include "game/units/BaseUnit.h"

namespace game {

class Body;

class VuzeDariv : public BaseUnit {
public:
    /// The hero's pace while a meat stack of the party bleeds.
    static constexpr double speedBoostAmount = 1.3;
    /// The hero's pace while a meat stack of the party is badly hurt and not bleeding.
    static constexpr double smallSpeedBoostAmount = 1.15;

    /// Mean game ms between two drops, and the length of a bleed, on a strong desktop.
    static constexpr double BLEED_INTERVAL_BASE = 100;
    static constexpr double BLEED_DURATION_BASE = 4000;
    /// Below this share of its health it counts as badly hurt.
    static constexpr double DAMAGE_THRESHOLD_SHARE = 0.4;
    /// Below this share, and above none, it is near death.
    static constexpr double CRITICAL_SHARE = 0.05;

    explicit VuzeDariv(int level = 1);
    void init() override;
    /// Every call starts a bleed, also one that then deals nothing; a blow of 0 deals nothing and answers false.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    /// The unit's frame, then its hit box, its blood, its damage and fire rate by the health lost, and its heads.
    void update() override;

    /// Badly hurt, as its heads show.
    bool isDamaged() const;
    /// Near death: above no health and below a twentieth of it.
    bool isCritical() const;
    bool isBleeding() const { return _isBleeding; }

    /// Game ms, scaled to the device when it is made.
    double BLEED_INTERVAL = BLEED_INTERVAL_BASE;
    double BLEED_DURATION = BLEED_DURATION_BASE;
    double DAMAGE_THRESHOLD = DAMAGE_THRESHOLD_SHARE;
    /// Game ms after which the next drop may fall.
    double nextBloodTime = 0;
    /// Game ms at which the bleed ends, at the next drop; none before the first blow.
    double stopBleedTime = engine::NaN;
    /// Where blows are tested: its body, lowered by under a third of its height.
    std::shared_ptr<Body> hitArea;

protected:
    /// The rank on the health bar, and a bleed without harm; no healing.
    void onLevelUp() override;

private:
    double healthShare() const;
    void dropBlood();

    bool _isBleeding = false;
    std::vector<std::shared_ptr<engine::Texture>> _scatter;
};

}  // namespace game
