#include "game/units/followers/Squidsworth.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/SquidsworthSwingState.h"
#include "game/units/followers/SquidsworthView.h"

namespace game {

Squidsworth::Squidsworth(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Squidsworth::init() {
    props = UnitProps::create(FollowerTypes::SQUIDSWORTH, level);
    isBackRow = false;
    create(&viewOf<SquidsworthView>);
    // What the mallet kills bursts apart.
    if (weapon) {
        weapon->isExplosive = true;
    }
    state->primeStates(engine::make<SquidsworthSwingState>(this));
    setKnockBackStrength(KNOCKBACK_BASE + KNOCKBACK_PER_LEVEL * level);
    nextHealTime = Game::time + MEND_PAUSE;
}

void Squidsworth::update() {
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || !health) {
        return;
    }
    // The pause starts again only with a mend: a wound after a long calm is answered at once.
    if (Game::time > nextHealTime && health->percentFull() < 1) {
        heal(MEND * health->maxHits());
        nextHealTime = Game::time + MEND_PAUSE;
    }
}

void Squidsworth::attack(bool, double) {
    // In mid-swing the locked machine keeps the swing; only the cooldown starts again.
    changeState<SquidsworthSwingState>();
    if (weapon) {
        weapon->resetCooldown();
    }
}

void Squidsworth::doSwingDamage() {
    auto pinned = self();
    if (!body || !weapon || weapon->hitAreas.empty()) {
        return;
    }
    const double reach = weapon->hitAreas.front()->width;
    const double damage = weapon->physicalDamage;
    if (targets) {
        // A copy: a blow may kill, and the dead leave the list.
        const EntityList inTown = *targets;
        for (auto it = inTown.rbegin(); it != inTown.rend(); ++it) {
            Entity& enemy = **it;
            if (enemy.isDead() || enemy.ignoreMe() || enemy.skipCollision || !enemy.body ||
                enemy.body->hitAreas.empty() ||
                Body::getMiddleDistance(*body, *enemy.body->hitAreas.front()) >= reach) {
                continue;
            }
            if (auto* struck = dynamic_cast<BaseUnit*>(&enemy)) {
                struck->hitUnit(damage, this, nullptr, false);
            }
            if (isDestroyed()) {
                return;
            }
        }
    }
    if (unitView) {
        unitView->blinkRed();
    }
    if (health) {
        std::shared_ptr<Health> own = health;
        own->hit(SWING_COST * own->maxHits());
    }
}

}  // namespace game
