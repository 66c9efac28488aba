#include "game/units/bosses/FireGolem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/hud/HealthBar.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FireGolemDeadState.h"
#include "game/units/bosses/FireGolemShotViews.h"
#include "game/units/bosses/FireGolemStates.h"
#include "game/units/bosses/FireGolemView.h"
#include "game/units/hero/Player.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
constexpr const char* RECORD = "fireGolem";
constexpr int DAY_TWO_WAVE = 5;       // the second day's golem is as strong as at this wave
constexpr int BOSS_BAR = 4;           // the health bar's boss frame
constexpr double REACH = 1.5;         // on the shots' range
constexpr double SIGHT_GAP = 1.5;     // unit sizes: nearer across than this, the hero is out of sight
constexpr double WATCHDOG = 1000;     // wall ms between returns from idle
constexpr double MUZZLE_X = -0.45;    // of the body's width, facing left
constexpr double MUZZLE_FLIP = 1.75;  // of the body's width further, facing right
constexpr double MUZZLE_Y = 0.1;      // of the body's height below its middle
// The fan's side shots, off the aim, and the widest turn from the facing at which one still flies.
constexpr double SIDE_SHOTS[] = {-0.25 * std::numbers::pi, 0.25 * std::numbers::pi, -0.45 * std::numbers::pi,
                                 0.45 * std::numbers::pi};
constexpr double WIDEST_TURN = 1.75;  // rad
constexpr double MORTAR_HIT = 1;      // what any blow does while it lobs
}  // namespace

FireGolem::FireGolem(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void FireGolem::init() {
    props = UnitProps::create(RECORD, level);
    if (WaveManager::day2Mode) {
        props->scaleToWave(DAY_TWO_WAVE);
    }
    hasAngledAttacks = false;
    bulletViewClass = &viewOf<FireGolemBulletView>;
    create(&viewOf<FireGolemView>);
    isBoss = true;
    if (unitView && unitView->healthBar) {
        unitView->healthBar->setEnemyLevel(BOSS_BAR);
    }
    weapon->bulletRange *= REACH;
    // The mortars take the damage now: later tuning of the weapon does not reach them.
    state->primeStates(engine::make<FireGolemMoveState>(this), engine::make<FireGolemMortarState>(this),
                       engine::make<FireGolemAttackState>(this), engine::make<FireGolemDeadState>(this));
    deathState = stateClass<FireGolemDeadState>();
    chaseState = stateClass<FireGolemMoveState>();
    changeState(chaseState);
}

bool FireGolem::isDead() const {
    return !state || state->isCurrent(stateClass<FireGolemDeadState>());
}

bool FireGolem::hitUnit(double physical, Entity* attacker, Bullet* bullet, bool critical) {
    if (state && state->isCurrent(stateClass<FireGolemMortarState>())) {
        physical = MORTAR_HIT;
    }
    return BaseUnit::hitUnit(physical, attacker, bullet, critical);
}

bool FireGolem::canSeePlayer() const {
    const std::shared_ptr<Player>& hero = player();
    if (!hero || !hero->body || !body) {
        return false;
    }
    if (body->midX() > TownManager::maxX()) {
        return false;
    }
    if (Game::game != nullptr && !Game::game->checkVisibility(*body)) {
        return false;
    }
    return std::abs(hero->body->midX() - body->midX()) >= SIGHT_GAP * Game::unitSize();
}

void FireGolem::update() {
    BaseUnit::update();
    if (isDestroyed() || isDead() || !state->isCurrent(stateClass<IdleState>())) {
        return;
    }
    const double now = engine::clock().now().count();
    if (now - lastStateChange > WATCHDOG) {
        lastStateChange = now;
        startMoving();
    }
}

void FireGolem::attack(bool, double) {
    if (!body || !weapon || !view) {
        return;
    }
    double x = body->x + MUZZLE_X * body->width;
    if (view->faceRight()) {
        x += MUZZLE_FLIP * body->width;
    }
    const int shotX = static_cast<int>(engine::toInt(x));
    const int shotY = static_cast<int>(engine::toInt(body->midY() + MUZZLE_Y * body->height));
    // A shot at `aim` flies from the muzzle straight at the point taken.
    const double aim = std::atan2(shotY - attackY, shotX - attackX);
    weapon->targets = targets;
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->fireBullet(shotX, shotY, aim, true);
    for (const double side : SIDE_SHOTS) {
        fireBullet(shotX, shotY, aim + side);
    }
}

void FireGolem::fireBullet(int shotX, int shotY, double angle) {
    if (!weapon || !view) {
        return;
    }
    // A shot flies along angle - pi: facing right, that is forward when |angle| is near pi.
    const bool forward =
        view->faceRight() ? std::abs(angle) >= std::numbers::pi - WIDEST_TURN : std::abs(angle) <= WIDEST_TURN;
    if (forward) {
        std::shared_ptr<Weapon> pinned = weapon;
        pinned->fireBullet(shotX, shotY, angle, true);
    }
}

}  // namespace game
