/*
 * Runs a walking bomb that rises, follows and blows up against enemies it touches. The end of the
 * spawn animation leads to FollowState; update ignores enemies while isSpawning is set, then tests
 * their bodies against its own and passes a touching one to explodeOn. That deals the damage,
 * starts the death through onDied and adds smoke, shaking and sound. init puts the unit on the
 * town's zombie list and onDied takes it off.
 */
#include "game/units/followers/Zombomb.h"

#include "engine/core/Object.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/ZombombView.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double GROWL_VOLUME = 2;
constexpr engine::Ms GROWL_DELAY{1000};  // wall ms after it rises
constexpr double EXPLODE_VOLUME = 0.8;
constexpr double SMOKE_SIZE = 3;  // of its body's width
constexpr int SHAKES = 2;
}  // namespace

Zombomb::Zombomb(double explodeDamage) : BaseUnit(UnitTypes::ZOMBOMB, 1), explodeDamage(explodeDamage) {}

void Zombomb::init() {
    // No unit data: it has no damage, health or reward of its own.
    props = std::make_shared<UnitProps>();
    create(&viewOf<ZombombView>);
    health->assignHits(1);
    if (unitView && unitView->spriter) {
        unitView->playAnimation("spawn", 1, false, 0, true);
        // Heard once, so later animations that complete do not trigger the change of state again.
        unitView->spriter->animationComplete.addOnce(this, &Zombomb::onSpawnComplete);
    }
    showHealthbar(false);
    if (weapon) {
        weapon->isExplosive = true;
    }
    if (TownManager::zombies) {
        TownManager::registerZombie(std::static_pointer_cast<Entity>(self()));
    }
    Sounds::play(Sounds::FX_ZOMBIE_GROWL, GROWL_VOLUME, GROWL_DELAY);
    isSpawning = true;
}

void Zombomb::onSpawnComplete(spriter::SpriterClip&) {
    // It can be killed while still rising, and a dead unit must not start to follow.
    if (!isDead()) {
        changeState<FollowState>();
    }
}

bool Zombomb::hitUnit(double, Entity*, Bullet*, bool) {
    if (health) {
        // Keeps the Health object alive through its own hit(), even if the death lets go of the
        // member.
        std::shared_ptr<Health> pinned = health;
        // The blow's own damage is ignored: twice the maximum is dealt, 2 for a maximum of 1,
        // which is more than full health holds.
        pinned->hit(2.0 * pinned->maxHits());
    }
    return true;
}

void Zombomb::update() {
    // Pinned: its own blast ends it.
    auto pinned = self();
    BaseUnit::update();
    if (isSpawning || isDead() || isDestroyed() || !body || !TownManager::enemies) {
        return;
    }
    // A snapshot: a blast may take enemies out of the list.
    const EntityList enemies = *TownManager::enemies;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        auto* enemy = dynamic_cast<BaseUnit*>(it->get());
        // The dead are skipped here because the snapshot may still list an enemy that an earlier
        // blast has killed.
        if (enemy == nullptr || enemy->isDead() || !enemy->body || !enemy->body->testCollision(*this)) {
            continue;
        }
        explodeOn(*enemy);
    }
}

void Zombomb::explodeOn(BaseUnit& enemy) {
    // The enemy is hurt first, while its attacker has not yet died.
    enemy.hitUnit(explodeDamage, this);
    // This and the speed are set before onDied(), so the death already finds them.
    explodeOnDeath = true;
    explodeSpeed = BURST_SPEED;
    onDied(this);
    // Checked again, since the death has run by now.
    if (Game::game != nullptr && body) {
        // The body's y is its top, so adding the height gives the ground. A body 40 wide makes
        // smoke of size 120.
        const engine::Point feet{static_cast<double>(body->midX()), body->y + body->height};
        auto smoke = engine::make<GroundSmashEffect>(feet, static_cast<int>(engine::toInt(SMOKE_SIZE * body->width)),
                                                     nullptr, nullptr, GroundSmashEffect::SMOKE);
        RiffwardenGame* match = RiffwardenGame::current();
        // Outside a RiffwardenGame the smoke is added without a layer and nothing shakes.
        Game::game->addEntity(smoke, match != nullptr ? match->explodeLayer.get() : nullptr);
        for (int i = 0; i < SHAKES; ++i) {
            if (match != nullptr) {
                match->shake();
            }
        }
    }
    Sounds::play(Sounds::FX_ZOMBIE_EXPLODE, EXPLODE_VOLUME);
}

void Zombomb::onDied(Entity*) {
    if (TownManager::zombies) {
        // Off the list before the base death runs, so whatever that sets off no longer finds this
        // unit there.
        TownManager::unregisterZombie(*this);
    }
    BaseUnit::onDied(this);
}

}  // namespace game
