#pragma once
/// Rex, the last boss: a rider in a drum on the back of a huge beast. It stomps in, roars and calls enemies to
/// its side three at a time, then crouches and lobs bombs and eggs at the hero.
///
/// No blow lowers its health: shots on the beast only draw blood. Only the blast of one of its own bombs throws
/// it, and while it reels the rider lies on the ground beside it for a moment, and only he can be struck. Each
/// fall in which the rider was struck counts; after three (five in an insane campaign) the beast swallows its
/// rider, every other enemy drops, and the riderless beast idles in the town for the rest of the match.

#include <memory>
#include <string>

#include "game/units/BaseUnit.h"

namespace game {

class Body;
class RexView;

class Rex : public BaseUnit {
public:
    static constexpr const char* HURT_IN = "hurtModeOn";
    static constexpr const char* HURT_IDLE = "hurtIdle";
    static constexpr const char* HURT_OUT = "hurtModeOff";
    static constexpr const char* ATTACK_IN = "attackModeOn";
    static constexpr const char* ATTACK_IDLE = "attackModeIdle";
    static constexpr const char* ATTACK_OUT = "attackModeOff";
    static constexpr const char* ATTACK_BOMB = "attackModeAttack";
    static constexpr const char* ATTACK_EGG = "attackModeAttack2";
    static constexpr const char* TAUNT = "attackModeTaunt";
    static constexpr const char* ROAR = "roar";
    static constexpr int MAX_HITS = 3;
    static constexpr int INSANE_MAX_HITS = 5;

    explicit Rex(int level = 1);
    void init() override;
    /// Becomes the live Rex.
    void ready() override;
    /// Never its health: the fallen rider counts the blow, a bomb's blast throws it, a shot draws blood.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    bool allowKnockback(int, int, Entity*, Bullet*) override { return false; }
    /// Its death pays the reward itself.
    void dropReward() override {}
    bool isDead() const override;
    /// The hit area for the rider's place, and held on its entry line while it comes in; then the unit's frame.
    void update() override;
    /// No longer the live Rex.
    void destroy() override;

    /// The live Rex of the match, if any.
    static std::shared_ptr<Rex> current() { return _rex.lock(); }

    RexView* rexView() const;

    bool riderFallen = false;
    bool hitWhileWeak = false;
    int totalHits = 0;
    int maxHits = MAX_HITS;
    /// The beast's round hit area while the rider sits, and the fallen rider's.
    std::shared_ptr<Body> bodyHit;
    std::shared_ptr<Body> weakHit;

protected:
    /// Always counts as on camera.
    void checkVisible() override;

private:
    static inline std::weak_ptr<Rex> _rex;
};

}  // namespace game
