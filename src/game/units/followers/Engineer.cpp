/*
 * Throws a returning wrench and, in quiet moments, raises turrets. update() counts down the rest
 * and then enters EngineerBuildState, which fills buildProgress, sets buildCooldown and calls
 * addTurret() when done. The number of standing turrets lives in TownManager, so it is shared by
 * all engineers: addTurret() raises it and onTurretDead() lowers it.
 */
#include "game/units/followers/Engineer.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/BoomerangBullet.h"
#include "game/town/TownManager.h"
#include "game/units/followers/EngineerBuildState.h"
#include "game/units/followers/EngineerBulletView.h"
#include "game/units/followers/EngineerTurret.h"
#include "game/units/followers/EngineerView.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 1;
constexpr double HIT_VOLUME = 0.7;
// A turret stands where the engineer knelt, a little to one side and down.
constexpr double TURRET_SPREAD_X = 0.2;  // of the engineer's width
constexpr double TURRET_SPREAD_Y = 0.1;  // of its height
}  // namespace

Engineer::Engineer(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Engineer::init() {
    props = UnitProps::create(FollowerTypes::ENGINEER, level);
    bulletViewClass = &viewOf<EngineerBulletView>;
    isBackRow = true;
    hasAngledAttacks = true;
    create(&viewOf<EngineerView>);
    if (weapon) {
        weapon->bulletClass = &bulletOf<BoomerangBullet>;
        weapon->shotSound = Sounds::FX_SHOOT_FIST2;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_FIST;
        weapon->hitVolume = HIT_VOLUME;
    }
    state->primeStates(engine::make<EngineerBuildState>(this));
}

void Engineer::update() {
    // Pinned: a state may end the unit.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || isDead() || isSpawning) {
        return;
    }
    // Starting at -1, it lets the first build begin without a rest. It may run past zero: 10 left
    // and a frame of 16 ms give -6, and the next frame goes on to the checks below.
    if (buildCooldown > 0) {
        buildCooldown -= static_cast<int>(engine::toInt(Game::frameDelta));
        return;
    }
    const std::shared_ptr<Player>& hero = player();
    if (TownManager::turretCount < TownManager::maxTurretCount && hero && hero->isIdle() && isIdle()) {
        changeState<EngineerBuildState>();
    }
}

void Engineer::addTurret() {
    ++TownManager::turretCount;
    const double boost = experience ? experience->damageBoost() : 1;
    // The boost is fixed into the turret as it is built: damage of 20 with a boost of 1.5 makes a
    // turret of 30.
    auto turret = engine::make<EngineerTurret>(static_cast<int>(engine::toInt(props->damage() * boost)));
    const Body& own = *body;
    // Its foot starts level with the engineer's and drops by up to a tenth of his height. For an
    // engineer 100 wide, a draw of 0.5 shifts it 10 to the side.
    turret->body->position(
        own.midX() + TURRET_SPREAD_X * own.width * engine::random().next(),
        own.y + own.height - turret->body->height + TURRET_SPREAD_Y * own.height * engine::random().next());
    // Bound to the turret and a static handler, not to this engineer, so the count still falls
    // after the builder is gone.
    turret->died.addOnce(turret.get(), &Engineer::onTurretDead);
    // Sent last, so listeners receive a turret already placed and counted.
    entityCreated.dispatch(turret, nullptr);
}

void Engineer::onTurretDead(BaseUnit&) {
    --TownManager::turretCount;
}

}  // namespace game
