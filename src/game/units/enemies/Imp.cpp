/*
 * Builds an imp and carries out its shots, while the attack state primed in create decides when
 * they leave. The campaign and survival volley calls fireball or rocketAttack, which aim at
 * attackTarget from the head's position in the view; the escape run's volley calls shootVertical,
 * which needs no target. All three hand the imp's targets to the weapon just before firing.
 */
#include "game/units/enemies/Imp.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/enemies/ImpAttackState.h"
#include "game/units/enemies/ImpEndlessAttackState.h"
#include "game/units/enemies/ImpFireballView.h"
#include "game/units/enemies/ImpRocketWeapon.h"
#include "game/units/enemies/ImpView.h"

namespace game {

namespace {
constexpr const char* RECORD = "imp";
constexpr double ROCKET_HEAD_START = 1.5;  // on the rocket's scale as it leaves
constexpr double RECOIL_DRAG = 0.95;
constexpr double BLAST_SIZE = 2;  // unit sizes
}  // namespace

Imp::Imp(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Imp::init() {
    props = UnitProps::create(RECORD, level);
    props->scaleToWave();
    bulletViewClass = &viewOf<ImpFireballView>;
    if (level >= 2) {
        weaponClass = &weaponOf<ImpRocketWeapon>;
    }
    create(&viewOf<ImpView>);
    // The launcher exists only after create, so its settings wait until here; a small imp's weapon
    // fails the cast and is left alone.
    if (auto rockets = std::dynamic_pointer_cast<ImpRocketWeapon>(weapon)) {
        rockets->size = BLAST_SIZE;
        rockets->tripleShotMode = GameModel::isGameInsane();
    }
}

void Imp::ready() {
    BaseUnit::ready();
    if (level == 1 && engine::random().next() < GameModel::enemyMagicalRate) {
        setIsMagical(true);
    }
}

void Imp::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    // Without a state machine there is nothing to prime. The mode is read once, here, so the
    // attack state is settled when the unit is created.
    if (!state) {
        return;
    }
    if (Game::mode == GameMode::ENDLESS) {
        state->primeStates(engine::make<ImpEndlessAttackState>(this));
    } else {
        state->primeStates(engine::make<ImpAttackState>(this));
    }
}

ImpView* Imp::impView() const {
    return dynamic_cast<ImpView*>(unitView.get());
}

void Imp::setIsMagical(bool value) {
    _isMagical = value;
    // Passing false changes the flag alone, and with it the reward.
    if (value) {
        if (ImpView* shown = impView()) {
            shown->swapMagicBody();
        }
    }
}

bool Imp::canChasePlayer() const {
    if (Game::mode == GameMode::SURVIVAL) {
        return true;
    }
    // The small imp waits for the fountain to fall; other levels leave the choice to the base
    // unit.
    if (level == 1) {
        return EnemyTown::isFountainDead();
    }
    return BaseUnit::canChasePlayer();
}

void Imp::dropReward() {
    if (_isMagical) {
        TownManager::addNotes(MAGIC_NOTES, body->midX(), body->midY());
        return;
    }
    BaseUnit::dropReward();
}

std::optional<engine::Point> Imp::attackPoint() const {
    const ImpView* shown = impView();
    return shown != nullptr ? shown->headPoint() : std::nullopt;
}

bool Imp::fireball() {
    // The local copy keeps the target alive until the shot has been fired.
    const std::shared_ptr<Entity> target = attackTarget;
    if (!target || !target->body || !weapon || !body) {
        return false;
    }
    const std::optional<engine::Point> muzzle = attackPoint();
    // The head's point is relative to the body, so the body's position is added. Until the clip
    // has shown a head, the shot leaves from the body's middle.
    const double x = muzzle ? body->x + muzzle->x : body->midX();
    const double y = muzzle ? body->y + muzzle->y : body->midY();
    const Body& aim = *target->body;
    // The aim is an offset from the muzzle, not a stage position: from (100, 50) to a target whose
    // middle is (160, 90) it is 60 and 40.
    const int offsetX = static_cast<int>(engine::toInt(aim.midX() - x));
    const int offsetY = static_cast<int>(engine::toInt(aim.y + aim.height / 2 - y));
    shotAngle = body->getAngleToPoint(offsetX, offsetY);
    weapon->targets = targets;
    return weapon->fireBullet(x, y, shotAngle, true);
}

void Imp::rocketAttack() {
    // Remembered before firing, so that a new rocket can be told from the previous one.
    const std::shared_ptr<Bullet> before = weapon ? weapon->currentBullet : nullptr;
    // Only a rocket that has just left gets the head start, never one already in the air.
    if (fireball() && weapon->currentBullet && weapon->currentBullet != before && weapon->currentBullet->view) {
        auto& rocketView = *weapon->currentBullet->view;
        rocketView.setScale(rocketView.scale() * ROCKET_HEAD_START);
    }
    // The weapon turns an aim half round to get the flight, so moving along shotAngle itself
    // carries the imp backwards. NaN means it has never aimed, and then there is no kick.
    if (physics && !std::isnan(shotAngle)) {
        physics->drag = RECOIL_DRAG;
        physics->setAngle(shotAngle, walkSpeed());
    }
}

void Imp::shootVertical(bool up) {
    if (isDead() || !weapon || !body) {
        return;
    }
    // Straight up is a shot that flies at -pi/2, so its aim is pi/2 (the weapon turns it half round).
    const double aim = up ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    // Neither attackTarget nor shotAngle is touched, so this works with no one to aim at.
    weapon->targets = targets;
    weapon->fireBullet(body->midX(), body->midY(), aim, true);
}

void Imp::onDied(Entity* entity) {
    if (unitView && unitView->spriter) {
        // Undoes the setting the magic body turned on, before the base unit handles the death.
        unitView->spriter->playback().constantTimeline = false;
    }
    BaseUnit::onDied(entity);
}

}  // namespace game
