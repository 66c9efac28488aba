#pragma once
/// A pickup on the ground: a coin, a note, the lake's magic fish, the butcher's bacon or the blacksmith's sack of
/// gold. Once the hero comes within his magnet radius it flies to him, faster than he runs, and gives him its
/// effect when it arrives. While something else moves it (a chest's burst of coins) it cannot be drawn in.

#include <memory>

#include "game/core/Entity.h"

namespace game {

class Player;

class Powerup : public Entity {
public:
    /// Within this many world units of the hero a pickup arrives.
    static constexpr double ARRIVAL_DISTANCE = 0.2;
    /// Pickups fly this much faster than the hero runs.
    static constexpr double SPEED_FACTOR = 1.5;
    /// Once it may not be drawn in, or the hero is dead, a pickup keeps this share of its speed per frame.
    static constexpr double REST_DRAG = 0.9;

    /// Takes the town's hero, his magnet radius and his speed as they are now.
    Powerup();
    void init() override;
    void create(ViewClass viewClass = nullptr) override;
    /// The flight to the hero, or rest.
    void update() override;
    /// The effect on arrival; the base has none.
    virtual void apply() {}
    /// Complete, and out of the match.
    virtual void remove();
    bool isComplete() const { return _isComplete; }
    void releaseReferences() override;

    std::shared_ptr<Player> player;
    /// Magnet radius and arrival distance in pixels; flying speed in the physics' units.
    double minDistance = 0;
    double slowDistance = 0;
    double maxSpeed = 0;
    bool canAttract = true;
    bool isAttracting = false;
    /// Game ms since it was made.
    double age = 0;
    int dx = 0;
    int dy = 0;
    int d = 0;
    double moveAngle = 0;

protected:
    /// A pickup without a hero, or with a dead one, only rests.
    bool heroDead() const;
    bool _isComplete = false;
};

}  // namespace game
