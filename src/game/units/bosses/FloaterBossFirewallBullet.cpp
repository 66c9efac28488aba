/*
 * Flies one block level across the town: `init` sets its heading and its target after the base
 * set-up, and `update` settles whether it fades before the base update runs.
 */
#include "game/units/bosses/FloaterBossFirewallBullet.h"

#include <numbers>

#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/FloaterBossShotViews.h"
#include "game/units/hero/Player.h"

namespace game {

FloaterBossFirewallBullet::FloaterBossFirewallBullet(std::shared_ptr<BaseUnit> owner, double physicalDamage,
                                                     std::string dir)
    : Bullet(std::move(owner), &viewOf<FloaterBossFirewallBulletView>, physicalDamage), dir(std::move(dir)) {}

void FloaterBossFirewallBullet::init() {
    Bullet::init();
    range = RANGE;
    passThroughEnemies = true;
    physics->setAngle(dir == RIGHT ? 0 : std::numbers::pi, SPEED * Game::moveSpeed);
    // A list of its own with the hero as its one entry; without a match or a hero it stays empty
    // and the block hits nobody.
    targets = std::make_shared<EntityList>();
    if (RiffwardenGame* match = RiffwardenGame::current(); match != nullptr && match->player) {
        targets->push_back(match->player);
    }
}

void FloaterBossFirewallBullet::update() {
    if (!decay && body) {
        const bool ownerDead = !owner || owner->isDead();
        // Only the far side counts, since a wall raised behind the floater may start outside the
        // town on the near side.
        const bool gone = dir == LEFT ? TownManager::isOutOnLeft(*body) : TownManager::isOutOnRight(*body);
        decay = ownerDead || gone;
    }
    Bullet::update();
}

}  // namespace game
