/*
 * Moves a pickup from rest to the hero and hands over its reward. Once the hero is in range,
 * isAttracting stays set and the pickup chases him until it arrives, when apply and then remove
 * run. init sets the distances and speed that update uses, and create the body and physics.
 */
#include "game/town/Powerup.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"

namespace game {

Powerup::Powerup() : player(TownManager::hero()) {}

void Powerup::init() {
    Entity::init();
    const double u = Game::unitSize();
    slowDistance = ARRIVAL_DISTANCE * u;
    if (player) {
        minDistance = u * player->attractRange;
        maxSpeed = SPEED_FACTOR * player->runSpeed();
    }
}

void Powerup::create(ViewClass) {
    body = Body::create(this);
    physics = std::make_shared<Physics>(this);
}

bool Powerup::heroDead() const {
    return !player || !player->body || player->isDead();
}

void Powerup::update() {
    Entity::update();
    if (_isComplete) {
        return;
    }
    age += Game::frameDelta;
    // A pause here leaves isAttracting set, so the chase later resumes without a new range check.
    if (!canAttract || heroDead()) {
        physics->drag = REST_DRAG;
    } else if (!isAttracting) {
        dx = body->midX() - player->body->midX();
        dy = body->midY() - player->body->midY();
        d = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
        isAttracting = d < minDistance;
    } else {
        dx = player->body->midX() - body->midX();
        dy = static_cast<int>(engine::toInt(player->body->midY() - body->y));
        d = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
        if (d > slowDistance) {
            moveAngle = std::atan2(dy, dx);
            physics->setAngle(moveAngle, maxSpeed);
        } else {
            // The reward comes first, as apply needs the player that releaseReferences drops.
            apply();
            remove();
            return;
        }
    }
    isVisible = Camera::checkVisibility(*body);
}

void Powerup::remove() {
    // Set before destroy, so later updates stop early.
    _isComplete = true;
    destroy();
}

void Powerup::releaseReferences() {
    Entity::releaseReferences();
    player.reset();
}

}  // namespace game
