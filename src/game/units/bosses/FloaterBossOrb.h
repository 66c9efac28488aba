#pragma once
/// The ball that the floater carries between its claws, as a unit of its own: it follows the ball of the clip,
/// turns with it, and stands in the enemy list for the floater, which the party therefore aims at. A blow on it
/// reaches the floater only while the floater rolls in it, and then in full; otherwise the blow is taken and
/// comes to nothing. While it rolls it glows, spins and shows the floater's health.
///
/// It has no weapon, no physics and no states of its own: it runs the floater's, so the floater's state moves
/// twice each frame.

#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "game/units/BaseUnit.h"

namespace game {

class FloaterBoss;

class FloaterBossOrb : public BaseUnit {
public:
    static constexpr const char* BALL = "floaterboss/floaterboss_ball";
    static constexpr const char* BALL_CHARGE = "floaterboss/floaterboss_ball_charge";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* NONE = "none";
    static constexpr double MAX_RV = 1;  // rad per frame
    static constexpr double START_RV = 0.05;
    static constexpr double RV_GROWTH = 1.05;

    explicit FloaterBossOrb(std::shared_ptr<FloaterBoss> boss);
    void init() override;
    void update() override;
    /// Its own hit points at or below 0; hits never lower them.
    bool isDead() const override;
    /// The blow, times 1 while the floater rolls and 0 otherwise, goes on to the floater.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    bool allowKnockback(int, int, Entity*, Bullet*) override { return false; }
    void destroy() override;
    void releaseReferences() override;

    /// Spins "left" or "right" from slow, or stops ("none").
    void rotate(const std::string& dir);
    /// The floater's health over the ball, and the glowing ball, or neither.
    void showHealthbar(bool value) override;

    std::shared_ptr<FloaterBoss> boss;
    std::shared_ptr<engine::Image> orb;
    std::string currentRotation = NONE;
    double rv = 0;
    double maxRv = MAX_RV;
    double damageMultiplier = 0;

protected:
    /// Its death is the floater's.
    void onDied(Entity* entity) override;
    void checkVisible() override;

private:
    void follow();
};

}  // namespace game
