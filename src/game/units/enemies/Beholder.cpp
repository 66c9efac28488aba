#include "game/units/enemies/Beholder.h"

#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/BeholderAttackState.h"
#include "game/units/enemies/BeholderBulletView.h"
#include "game/units/enemies/BeholderView.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {
// The big beholder's shots leave from its eye: a share of the body's width from its left edge, by facing, and
// above its top.
constexpr double EYE_X_RIGHT = 0.5;
constexpr double EYE_X_LEFT = 0.3;
constexpr double EYE_Y = -0.2;
constexpr double RING_GAP = std::numbers::pi / 4;  // rad between two barbs
}  // namespace

Beholder::Beholder(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Beholder::init() {
    props = UnitProps::create(level >= 2 ? "beholder2" : "beholder", level);
    props->scaleToWave();
    bulletViewClass = &viewOf<BeholderBulletView>;
    create(&viewOf<BeholderView>);
    hasAngledAttacks = false;
    if (weapon) {
        weapon->autoSteps = level >= 2 ? BURST_AUTO_STEPS : SHOT_AUTO_STEPS;
    }
}

void Beholder::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    state->primeStates(engine::make<BeholderAttackState>(this));
}

void Beholder::attack(bool forceShot, double angle) {
    if (!weapon || !body) {
        return;
    }
    if (level < 2) {
        // Only the beam that leaves now pierces; an earlier one, or none at all, is left as it is.
        const std::shared_ptr<Bullet> before = weapon->currentBullet;
        BaseUnit::attack(forceShot, angle);
        const std::shared_ptr<Bullet>& fired = weapon->currentBullet;
        if (fired && fired != before) {
            fired->passThroughEnemies = true;
        }
        return;
    }
    if (unitView) {
        const double x = (unitView->faceRight() ? EYE_X_RIGHT : EYE_X_LEFT) * body->width;
        unitView->setAttackPoint(engine::Point{x, EYE_Y * body->height});
    }
    ++attackCount;
    const double offset = attackCount % 2 == 0 ? 0 : RING_GAP / 2;
    for (int k = 0; k < BURST_SHOTS; ++k) {
        BaseUnit::attack(true, offset + k * RING_GAP);
    }
}

void Beholder::update() {
    BaseUnit::update();
    const std::shared_ptr<Player>& hero = player();
    if (hero && !hero->isDead() && !isDead() && engine::random().next() < TURN_CHANCE) {
        faceAttackTarget();
    }
}

}  // namespace game
