/*
 * Changes the hits first and sends the matching signal after, so listeners read the new value; a
 * fatal hit sends `hurt`, then `died`.
 */
#include "game/core/Health.h"

#include <algorithm>

#include "game/core/Game.h"

namespace game {

Health::Health(Entity* entity, int hits) : entity(entity) {
    assignHits(hits);
}

void Health::assignHits(double value) {
    _hits = value;
    _maxHits = static_cast<int>(engine::toInt(value));
}

void Health::heal(double amount) {
    _hits = std::min(_hits + amount, static_cast<double>(_maxHits));
    healed.dispatch(entity);
}

bool Health::canHit() const {
    // The comparison is strict: after a hit at 1000 with a 500 ms cooldown, one at 1500 is still
    // refused.
    return cooldownDuration == 0 || Game::time > static_cast<double>(lastAttackTime + cooldownDuration);
}

bool Health::hit(double damage) {
    if (!canHit()) {
        return false;
    }
    lastAttackTime = engine::toInt(Game::time);
    lastDamage = damage;
    _hits -= damage;
    // Listeners may read hits below 0 here: 3 less 5 is -2, and `die` sets 0 only afterwards.
    hurt.dispatch(entity);
    if (_hits <= 0) {
        die();
    }
    return true;
}

void Health::die() {
    _hits = 0;
    died.dispatch(entity);
}

void Health::destroy() {
    entity = nullptr;
    died.removeAll();
    hurt.removeAll();
    healed.removeAll();
}

}  // namespace game
