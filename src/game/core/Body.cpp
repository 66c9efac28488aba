#include "game/core/Body.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/core/Entity.h"
#include "game/core/View.h"

namespace game {

namespace {

using engine::toInt;

// Rounding an edge to whole pixels moves it by under 1 px, and the parent's offset by under 1 more; a box's far
// edge, by its width too, under 3 px. Boxes further apart than this in real pixels cannot touch in whole ones.
constexpr double ROUNDING_MARGIN = 8;  // pixels
constexpr double ORDINARY = 1e12;      // pixels: beyond this, leave it to the exact test

struct Box {
    std::int64_t left, top, width, height;
};

Box paddedBox(const Body& body, double padding) {
    Box box{toInt(body.x + (body.width - body.width * padding) * 0.5),
            toInt(body.y + (body.height - body.height * padding) * 0.5), toInt(body.width * padding),
            toInt(body.height * padding)};
    if (body.parentBody != nullptr) {
        box.left = toInt(static_cast<double>(box.left) + body.parentBody->x);
        box.top = toInt(static_cast<double>(box.top) + body.parentBody->y);
    }
    return box;
}

/// A box in real pixels, before the rounding to whole ones.
struct RealBox {
    double left, top, width, height;

    bool ordinary() const {
        return std::abs(left) < ORDINARY && std::abs(top) < ORDINARY && std::abs(width) < ORDINARY &&
               std::abs(height) < ORDINARY;
    }
};

RealBox realBox(const Body& body, double padding) {
    RealBox box{body.x + (body.width - body.width * padding) * 0.5,
                body.y + (body.height - body.height * padding) * 0.5, body.width * padding, body.height * padding};
    if (body.parentBody != nullptr) {
        box.left += body.parentBody->x;
        box.top += body.parentBody->y;
    }
    return box;
}

/// Most pairs a frame tests are far apart, and boxes apart by more than the rounding can move their edges are
/// apart in whole pixels too; this answers them without the rounding. Unusual numbers (NaN, infinities, the
/// huge) are left to the exact test.
bool farApart(const Body& body1, const Body& body2, double padding) {
    const RealBox a = realBox(body1, padding);
    const RealBox b = realBox(body2, padding);
    if (!a.ordinary() || !b.ordinary()) {
        return false;
    }
    return b.left > a.left + a.width + ROUNDING_MARGIN || b.left + b.width < a.left - ROUNDING_MARGIN ||
           b.top > a.top + a.height + ROUNDING_MARGIN || b.top + b.height < a.top - ROUNDING_MARGIN;
}

}  // namespace

std::shared_ptr<Body> Body::create(Entity* entity, bool isRound) {
    auto body = std::make_shared<Body>(entity, isRound);
    if (entity != nullptr && entity->view) {
        entity->view->onBodyCreated(body);
    }
    return body;
}

Body::Body(Entity* entity, bool isRound) : entity(entity), isRound(isRound) {
    hitAreas.push_back(unowned());
}

void Body::setSize(double width, double height, double radius) {
    const auto w = toInt(width);
    const auto h = toInt(height) == -1 ? w : toInt(height);
    this->width = static_cast<double>(w);
    this->height = static_cast<double>(h);
    halfWidth = static_cast<int>(w >> 1);
    halfHeight = static_cast<int>(h >> 1);
    this->radius = toInt(radius) == -1 ? halfWidth : static_cast<double>(toInt(radius));
}

int Body::calculatedX() const {
    return static_cast<int>(toInt((parentBody != nullptr ? parentBody->x : 0) + x));
}

int Body::calculatedY() const {
    return static_cast<int>(toInt((parentBody != nullptr ? parentBody->y : 0) + y));
}

int Body::distanceTo(const Body& other) const {
    const double dx = other.midX() - midX();
    const double dy = other.midY() - midY();
    return static_cast<int>(toInt(std::sqrt(dx * dx + dy * dy)));
}

int Body::distanceToPt(double x, double y) const {
    const double dx = static_cast<double>(toInt(x)) - midX();
    const double dy = static_cast<double>(toInt(y)) - midY();
    return static_cast<int>(toInt(std::sqrt(dx * dx + dy * dy)));
}

double Body::getAngleToPoint(double x, double y) const {
    return std::atan2(-static_cast<double>(toInt(y)), -static_cast<double>(toInt(x)));
}

void Body::reset() {
    x = 0;
    y = 0;
    angle = 0;
}

void Body::match(const Body& target) {
    x = target.x;
    y = target.y;
    angle = target.angle;
    setSize(target.width, target.height, target.radius);
}

std::shared_ptr<Body> Body::clone() const {
    auto copy = std::make_shared<Body>(entity, isRound);
    copy->x = x;
    copy->y = y;
    copy->parentBody = parentBody;
    copy->setSize(width, height);
    return copy;
}

void Body::position(double x, double y) {
    this->x = static_cast<double>(toInt(x));
    this->y = static_cast<double>(toInt(y));
}

bool Body::testBoxCollisionByBody(const Body& body1, const Body& body2, double padding) {
    if (farApart(body1, body2, padding)) {
        return false;
    }
    const Box a = paddedBox(body1, padding);
    const Box b = paddedBox(body2, padding);
    const bool apart =
        b.left > a.left + a.width || b.left + b.width < a.left || b.top > a.top + a.height || b.top + b.height < a.top;
    return !apart;
}

bool Body::testCollision(const Entity& target, double padding) const {
    if (!target.body) {
        return false;
    }
    for (const auto& own : hitAreas) {
        for (const auto& theirs : target.body->hitAreas) {
            if (own->isRound && theirs->isRound) {
                continue;
            }
            if (testBoxCollisionByBody(*theirs, *own, padding)) {
                return true;
            }
        }
    }
    return false;
}

double Body::getMiddleDistance(const Body& body1, const Body& body2) {
    const double x1 = static_cast<double>(toInt(body1.calculatedX() + body1.width * 0.5));
    const double y1 = static_cast<double>(toInt(body1.calculatedY() + body1.height * 0.5));
    const double x2 = static_cast<double>(toInt(body2.calculatedX() + body2.width * 0.5));
    const double y2 = static_cast<double>(toInt(body2.calculatedY() + body2.height * 0.5));
    return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace game
