#include "game/core/Physics.h"

#include <algorithm>
#include <cmath>

#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"

namespace game {

namespace {
constexpr double REST_SPEED = 0.1;  // a slower component stops

// What is left of one velocity component after a frame of drag. Drag is the share kept per target frame; on a long
// frame the loss grows with the frame, but it can at most stop the body: never turn it round or speed it up.
double dragged(double v, double drag, double frameFactor) {
    const double kept = std::max(0.0, 1 - (1 - drag) * frameFactor);
    const double slowed = v * kept;
    return std::abs(slowed) < REST_SPEED ? 0 : slowed;
}
}  // namespace

void Physics::update() {
    Body* body = entity != nullptr ? entity->body.get() : nullptr;
    if (body == nullptr) {
        return;
    }
    prevX = body->x;
    prevY = body->y;
    const double factor = Game::frameFactor * Game::scale * Game::textureScale;
    const double dx = vx * factor;
    const double dy = vy * factor * dampenVyAmt;
    lastMoveDistance = std::abs(dx) + std::abs(dy);
    body->x += dx;
    body->y += dy;
    if (drag != 1) {
        vx = dragged(vx, drag, Game::frameFactor);
        vy = dragged(vy, drag, Game::frameFactor);
    }
    if (bounds) {
        const engine::Rect& area = *bounds;
        if (body->x < area.x) {
            body->x = area.x;
        } else if (body->x > area.x + area.width - body->width) {
            body->x = static_cast<double>(engine::toInt(area.x + area.width - body->width));
        }
        if (body->y < area.y) {
            body->y = area.y;
        } else if (body->y > area.y + area.height - body->height) {
            body->y = static_cast<double>(engine::toInt(area.y + area.height - body->height));
        }
    }
}

void Physics::step(int count) {
    for (int i = 0; i < count; ++i) {
        update();
    }
}

void Physics::thrust(double power, double angle) {
    if (angle == -1) {
        angle = entity != nullptr && entity->body ? entity->body->angle : 0;
    }
    this->power = power;
    vx += std::cos(angle) * power;
    vy += std::sin(angle) * power;
}

void Physics::setAngle(double angle, double power) {
    vx = 0;
    vy = 0;
    _angle = angle;
    thrust(power, angle);
}

void Physics::setAngle(double angle) {
    _angle = angle;
    vx = std::cos(angle) * power;
    vy = std::sin(angle) * power;
}

void Physics::reset() {
    vx = 0;
    vy = 0;
    drag = 1;
}

}  // namespace game
