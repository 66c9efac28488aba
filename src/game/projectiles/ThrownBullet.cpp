/*
 * Finds its launch by trial: throwTo flies the shot's own physics and body through every
 * candidate, puts the body back, then launches with the closest one, slightly randomised. The
 * trials move first and add gravity after, as update does, so a change to one flight step belongs
 * in both. The body and physics come from init, which must run before throwTo.
 */
#include "game/projectiles/ThrownBullet.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/model/UnitTypes.h"

namespace game {

namespace {
constexpr double PI = std::numbers::pi;
/// Above the straight line to the target, the steepest first.
constexpr double ANGLE_OFFSETS[] = {0.35 * PI, 0.30 * PI, 0.25 * PI, 0.20 * PI, 0.15 * PI, 0.10 * PI, 0.05 * PI, 0};
constexpr int SPEEDS = 20;
constexpr double SPEED_STEP = 0.2;        // of the base movement speed
constexpr double AIM_SPREAD = 0.05 * PI;  // radians, either way
constexpr double LEAST_POWER = 0.9;       // of the best speed
constexpr double MOST_POWER = 1.1;
}  // namespace

ThrownBullet::ThrownBullet(ViewClass viewClass) : BaseUnit(UnitTypes::ENEMY), _viewClass(viewClass) {}

void ThrownBullet::init() {
    // Age counts from here, not from throwTo, so time passing between the two shortens the flight
    // the search foresaw.
    startTime = Game::time;
    physics = std::make_shared<Physics>(this);
    body = Body::create(this);
    if (_viewClass != nullptr) {
        view = _viewClass(this);
        body->setSize(view->width(), view->height());
    }
    flightScale = 1;
}

void ThrownBullet::throwTo(int tx, int ty) {
    const double dir = std::atan2(ty - body->midY(), tx - body->midX());
    // A frame in which no time passed moves nothing and would aim every throw at the thrower's feet: the flight is
    // then foreseen at the target frame rate.
    const double frameFactor = Game::frameFactor;
    if (!(frameFactor > 0)) {
        Game::frameFactor = 1;
    }
    // The frames the flight lasts at this frame rate.
    const auto steps = engine::toInt(maxAge / Game::frameTarget / Game::frameFactor);
    const auto startX = static_cast<double>(engine::toInt(body->x));
    const auto startY = static_cast<double>(engine::toInt(body->y));

    std::int64_t bestDistance = INT_MAX;
    double bestSpeed = 0;
    double bestAngle = 0;
    for (const double offset : ANGLE_OFFSETS) {
        for (int k = 0; k < SPEEDS; ++k) {
            // With k from 0 to 19, the trials run from no speed up to 3.8 times the base movement
            // speed.
            const double speed = Game::moveSpeed * SPEED_STEP * k;
            body->x = startX;
            body->y = startY;
            physics->setAngle(dir + offset, speed);
            for (std::int64_t step = 0; step < steps; ++step) {
                physics->update();
                physics->vy += GRAVITY * Game::frameFactor;
            }
            const auto distance = engine::toInt(std::hypot(body->midX() - tx, body->midY() - ty));
            // Strictly nearer, so on a tie the steeper angle, then the slower speed, is kept.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestSpeed = speed;
                bestAngle = dir + offset;
            }
        }
    }
    // The factor is shared by the whole game, so it goes back as soon as the trials are done.
    Game::frameFactor = frameFactor;
    body->x = startX;
    body->y = startY;
    auto& random = engine::random();
    physics->setAngle(bestAngle + random.between(-AIM_SPREAD, AIM_SPREAD),
                      bestSpeed * random.between(LEAST_POWER, MOST_POWER));
}

void ThrownBullet::update() {
    BaseUnit::update();
    if (landed || isDestroyed() || !physics) {
        return;
    }
    physics->vy += GRAVITY * Game::frameFactor;
    if (age() > maxAge) {
        landed = true;
        physics->reset();
    }
}

void ThrownBullet::render() {
    Entity::render();
    if (landed || !view || !view->sprite) {
        return;
    }
    // At one render per 17 ms frame, 525 ms of growth brings the scale to about 1.62, and the
    // remaining 975 ms bring it down to about 1.05.
    if (age() < maxAge * RISE_SHARE) {
        flightScale += GROWTH * Game::frameFactor;
    } else if (flightScale > 1) {
        flightScale -= SHRINK * Game::frameFactor;
    }
    view->sprite->setScale(view->scale() * flightScale);
}

}  // namespace game
