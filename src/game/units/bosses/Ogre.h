#pragma once
/// The ogre, the first boss: a giant with a club who goes for the hero from the moment he arrives and smashes
/// the ground. A hero out of reach gets two shocks racing at him along the ground; a hero who comes close gets
/// one wide crater around the ogre's feet. Only wizards push him about (and brawlers, now and then); he pays
/// nothing as he falls, for his treasure chest comes with his death.

#include "engine/core/Numbers.h"
#include "engine/render/Geometry.h"
#include "game/units/BaseUnit.h"

namespace game {

class Ogre : public BaseUnit {
public:
    /// Wall ms between two returns from idling to the chase.
    static constexpr double CHASE_RETURN_INTERVAL = 500;
    /// The boss bar's level.
    static constexpr int HEALTH_BAR_LEVEL = 4;
    /// Of the unit data's damage.
    static constexpr double DAMAGE_SHARE = 0.5;
    /// Chance that a brawler's blow pushes him.
    static constexpr double BRAWLER_KNOCKBACK = 0.1;
    /// The wave to which the second day scales him.
    static constexpr int DAY2_WAVE = 20;

    // The club smash, in body widths unless said.
    static constexpr double SMASH_RADIUS = 0.35;
    static constexpr double FAR_POINT = 0.85;
    static constexpr double PUFF_SIZE = 0.5;
    static constexpr int CLOSE_CRATER = 7;          // radii across
    static constexpr double FEET = 0.9;             // of the body's height, down from its top
    static constexpr double HAND_X = 0.5;           // of the hand piece's width
    static constexpr double HAND_Y = 0.65;          // of the hand piece's height
    static constexpr double SECOND_AIM_SPREAD = 1;  // unit sizes right and down, at random
    static constexpr double SMASH_VOLUME = 1.5;
    static constexpr const char* HAND_PIECE = "orc_0003_hand1";

    /// Only level 1 is sent.
    explicit Ogre(int level = 1);

    void init() override;
    void update() override;
    bool isDead() const override;
    /// Nothing: the death sequence's chest pays.
    void dropReward() override;
    bool allowKnockback(int physical, int magic, Entity* attacker, Bullet* bullet) override;
    bool canChasePlayer() const override { return true; }
    bool canSeePlayer() const override { return true; }

    /// The club comes down: two puffs at the hand and beyond it, then either the close crater at the feet
    /// (`explodeInstantly`) or two ground shocks toward `endPt`; the weapon's cooldown restarts.
    void groundSmash(engine::Point endPt, bool explodeInstantly = false);

    /// Wall ms of the last return to the chase; 0 before the first.
    double lastStateChange = 0;

protected:
    /// A slowed ogre swings as fast as ever.
    void updateWeapon() override {}
    void primeKindStates() override;

private:
    /// The hand piece's point, in the world.
    engine::Point handPoint() const;
};

}  // namespace game
