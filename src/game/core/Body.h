#pragma once
/// Where an entity stands and how big it is: its place, size and heading in world pixels, the hit areas that stand
/// for it when something tests for a hit, and the overlap and distance tests that targeting, projectiles, pickups
/// and placement share. Positions and sizes are mostly whole pixels, and the cuts toward zero are part of the rules.

#include <memory>
#include <vector>

namespace game {

class Entity;

class Body {
public:
    static constexpr double TO_DEGREES = 57.29577951308232;
    static constexpr double TO_RADS = 0.017453292519943295;

    /// A body for `entity`; when the entity already has a view, the view is told of it. The entity owns the body
    /// and the body never outlives it in play, so the pointer is plain.
    static std::shared_ptr<Body> create(Entity* entity, bool isRound = false);
    Body(Entity* entity, bool isRound);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Whole pixels, each cut toward zero. A height of -1 is the width; a radius of -1 is the half width.
    void setSize(double width, double height = -1, double radius = -1);
    /// The parent's place (none: 0) plus the own, cut toward zero.
    int calculatedX() const;
    int calculatedY() const;
    int midX() const { return calculatedX() + halfWidth; }
    int midY() const { return calculatedY() + halfHeight; }

    int distanceTo(const Body& other) const;
    int distanceToPt(double x, double y) const;
    /// The angle of the vector (-x, -y): pass the source minus the target to aim from the target back at the source.
    double getAngleToPoint(double x, double y) const;

    /// Place and heading to 0; size and hit areas stay.
    void reset();
    /// Place, heading and size of `target`.
    void match(const Body& target);
    /// The same entity, place, shape and parent; sized by width and height alone, its only hit area itself.
    std::shared_ptr<Body> clone() const;
    void position(double x, double y);

    /// Whether one of this body's hit areas overlaps one of the target's (two round areas never do).
    bool testCollision(const Entity& target, double padding = 1) const;
    /// Overlap of the two boxes, each scaled by `padding` about its centre; touching edges overlap.
    static bool testBoxCollisionByBody(const Body& body1, const Body& body2, double padding = 1);
    /// Distance between the whole-pixel centres, not cut.
    static double getMiddleDistance(const Body& body1, const Body& body2);

    Entity* entity;
    bool isRound;
    Body* parentBody = nullptr;
    double x = 0;
    double y = 0;
    double angle = 0;
    double width = 0;
    double height = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    double radius = 0;
    /// The areas that stand for the body in `testCollision`; at first the body itself. That first entry does not
    /// own the body (it would own itself); the others are owned by the list.
    std::vector<std::shared_ptr<Body>> hitAreas;

private:
    std::shared_ptr<Body> unowned() { return std::shared_ptr<Body>(std::shared_ptr<Body>(), this); }
};

}  // namespace game
