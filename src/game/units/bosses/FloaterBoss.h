#pragma once
/// The floater, evening's boss: it hovers at the edge of the screen, level with the hero and a fixed way off, and
/// from there raises walls of fire that sweep across the screen at him and fires a fan of glowing shots.
///
/// Nothing strikes the floater itself. An invisible hit dummy over its upper body passes on a tenth of every
/// blow, and the orb it carries passes on nothing, except while the floater, touched by the hero, has curled up
/// into the orb and rolls across the screen: then every blow on the orb lands in full. Neither stun nor
/// knockback moves it. Its death is the bosses' burst of pieces and a chest, after it has come out of its orb.

#include <memory>

#include "engine/display/Image.h"
#include "engine/render/Geometry.h"
#include "game/units/BaseUnit.h"

namespace game {

class FloaterBossOrb;
class Weapon;

class FloaterBoss : public BaseUnit {
public:
    static constexpr double FIREWALL_COOLDOWN = 8000;  // game ms between two fire-wall attacks
    static constexpr double DUMMY_SHARE = 0.1;         // of a blow on the dummy that reaches the floater

    /// Roars as it comes.
    FloaterBoss();

    void init() override;
    void update() override;
    bool isDead() const override;
    bool canChasePlayer() const override { return true; }
    bool canSeePlayer() const override { return true; }
    /// The chest of its death pays; nothing spills.
    void dropReward() override {}
    /// With its orb and its dummy.
    void destroy() override;
    void releaseReferences() override;
    /// Three quarters of the strongest slow on the dummy or the orb, a quarter while it rolls.
    double slowFactor() const override;
    bool allowKnockback(int, int, Entity*, Bullet*) override { return false; }

    /// Steers its middle toward the point; within a third of a step it glides to a stop.
    void moveTo(int x, int y, double speed = 1, bool skipAnimation = false);
    /// Turns to the hero (unless `skipFlip`) and steers to the hover point on his side.
    void moveToPlayer(bool skipAnimation = false, bool skipFlip = false);
    /// One wall of fire behind it, `xOffset` further back, with a gap of two blocks.
    void addFirewall(double xOffset = 0);
    /// Whether its body touches the hero now.
    bool touchesPlayer() const;
    /// The picture of the ball on its clip shows or not.
    void showOrbPiece(bool value);

    bool initComplete = false;
    std::shared_ptr<BaseUnit> hitDummy;
    std::shared_ptr<FloaterBossOrb> orb;
    std::shared_ptr<Weapon> fireWallWeapon;
    engine::Point leftMovePt;
    engine::Point rightMovePt;
    int remainingMoveDistance = 0;

private:
    void buildHitDummy();
    void firstUpdate();
    void onHitDummyHit();
};

}  // namespace game
