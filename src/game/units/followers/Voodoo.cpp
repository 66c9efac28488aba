#include "game/units/followers/Voodoo.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/bosses/Rex.h"
#include "game/units/followers/VoodooSpearView.h"
#include "game/units/followers/VoodooTotem.h"
#include "game/units/followers/VoodooTotemState.h"
#include "game/units/followers/VoodooView.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 3;
constexpr double HIT_VOLUME = 0.85;
constexpr double PLANT_VOLUME = 0.85;
// Beside a boss the totem stands a fixed way up its feet and scatters over half a unit sideways; beside any other
// enemy it scatters a unit both ways, a unit or so before it.
constexpr double BOSS_SCATTER = 0.5;  // unit sizes
constexpr double BOSS_RISE = 0.35;    // of the voodoo's height, above the bottom of the enemy's hit area
constexpr double SCATTER = 1;         // unit sizes
}  // namespace

Voodoo::Voodoo(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Voodoo::init() {
    props = UnitProps::create("voodoo", level);
    bulletViewClass = &viewOf<VoodooSpearView>;
    isBackRow = true;
    attackClosest = true;
    create(&viewOf<VoodooView>);
    state->primeStates(engine::make<VoodooTotemState>(this));
    if (weapon) {
        weapon->critChance = CRIT_CHANCE;
        weapon->critChancePerLevel = CRIT_CHANCE_PER_LEVEL;
        weapon->criticalHit.add(this, &Voodoo::onCriticalHit);
        weapon->shotSound = Sounds::FX_SHOOT_SHURIKEN;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_SWORD3;
        weapon->hitVolume = HIT_VOLUME;
    }
}

void Voodoo::onCriticalHit(Entity* target) {
    auto* enemy = dynamic_cast<BaseUnit*>(target);
    if (enemy == nullptr || !enemy->body || enemy->body->hitAreas.empty() || !body ||
        dynamic_cast<BombBullet*>(enemy) != nullptr || dynamic_cast<Rex*>(enemy) != nullptr) {
        return;
    }
    const Body& area = *enemy->body->hitAreas.front();
    const double u = Game::unitSize();
    const bool boss = enemy->isBoss || (enemy->owner && enemy->owner->isBoss);
    if (boss) {
        totemSpawnX = area.calculatedX() - body->width + BOSS_SCATTER * u * engine::random().next();
        totemSpawnY = area.calculatedY() + area.height - BOSS_RISE * body->height;
    } else {
        totemSpawnX = area.calculatedX() - body->width - SCATTER * u + SCATTER * u * engine::random().next();
        totemSpawnY = area.calculatedY() + area.height - SCATTER * u * engine::random().next();
    }
    // Refused while it already conjures: the totem then goes to the latest spot.
    changeState<VoodooTotemState>();
}

void Voodoo::addTotem(double x, double y) {
    Sounds::play(Sounds::FX_GAS_TRAP, PLANT_VOLUME);
    if (Game::game == nullptr) {
        return;
    }
    auto totem = engine::make<VoodooTotem>();
    totem->body->x = std::isnan(x) ? totemSpawnX : x;
    totem->body->y = std::isnan(y) ? totemSpawnY : y;
    RiffwardenGame* match = RiffwardenGame::current();
    Game::game->addEntity(totem, match != nullptr ? match->unitsLayer.get() : nullptr);
}

}  // namespace game
