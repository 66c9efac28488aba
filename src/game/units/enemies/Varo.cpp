/*
 * Drives a charging unit that moves between idling, chasing and VaroAttackState. create primes the
 * attack with the chase state as its way back and starts the unit idle; update then sends it off
 * from idling and renews the target list that the charge scans. The overrides for knockback and
 * sight decide what may push it and when it may notice the player.
 */
#include "game/units/enemies/Varo.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/StateMachine.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/enemies/VaroAttackState.h"
#include "game/units/enemies/VaroView.h"
#include "game/units/states/IdleState.h"

namespace game {

Varo::Varo(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Varo::init() {
    // It charges wherever its line takes it, off the town's west edge too.
    ignoreBounds = true;
    props = UnitProps::create("varo", level);
    props->scaleToWave();
    create(&viewOf<VaroView>);
}

void Varo::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    // The chase state is handed over as the state to enter once a charge ends, so it must already
    // be set by now.
    state->primeStates(engine::make<VaroAttackState>(this, chaseState));
    changeState<IdleState>();
}

void Varo::update() {
    BaseUnit::update();
    if (!isDead() && state && state->isCurrent(stateClass<IdleState>())) {
        const double now = engine::clock().now().count();
        // Comparisons with NaN are false, so the first return needs its own test. After a return
        // at 5000, an idle unit waits at 5900 and sets off at 6001.
        if (std::isnan(lastStateChange) || now - lastStateChange > CHASE_RETURN_INTERVAL) {
            lastStateChange = now;
            startMoving();
        }
    }
    // A copy: targets that fall during a charge leave its scan alone.
    if (TownManager::allTargets) {
        // Renewed after the base update, so what ran there used the previous frame's copy.
        targets = std::make_shared<EntityList>(*TownManager::allTargets);
    }
}

bool Varo::allowKnockback(int, int, Entity* attacker, Bullet* bullet) {
    const auto* source = dynamic_cast<const BaseUnit*>(attacker);
    const std::string kind = source != nullptr && source->props ? source->props->type : std::string();
    if (kind == FollowerTypes::WIZARD) {
        return true;
    }
    // The storm knight's plain shot, not its bouncing bolt.
    return bullet != nullptr && kind == FollowerTypes::STORM_KNIGHT && !bullet->isBouncing();
}

bool Varo::canSeePlayer() const {
    // A unit whose middle is still east of the town sees nobody, even when it is on screen.
    if (!body || body->midX() > TownManager::maxX()) {
        return false;
    }
    return Camera::checkVisibility(*body);
}

}  // namespace game
