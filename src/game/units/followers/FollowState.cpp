#include "game/units/followers/FollowState.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Weapon.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Brawler.h"
#include "game/units/followers/Dreadback.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/HealerAttackState.h"
#include "game/units/followers/PartyAttacks.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double JOIN_DISTANCE = 1.25;  // in unit sizes from the place (the hero, before joining)
constexpr double WALK_IN_STRIP = 1;     // in unit sizes inside the playfield's left edge: walk in straight
constexpr double ATTACK_DISTANCE = 1;   // in unit sizes from the place: nearer than this it may attack
constexpr double START_SPREAD = 200;    // clip ms
// The back row.
constexpr double BACK_SLOW = 0.25;       // in unit sizes: nearer than this it slows to a stop
constexpr double BACK_TOP_SPEED = 1.1;   // of the hero's walk speed
constexpr double BACK_FAR = 2;           // in unit sizes: further than this it hurries
constexpr double BACK_RESTS_NEAR = 0.5;  // in unit sizes from its place while the hero stands
constexpr double HURRY_ANIMATION = 1.2;  // of the run animation's speed
// The front row.
constexpr double FRONT_SLOW = 0.4;       // in unit sizes
constexpr double FRONT_TOP_SPEED = 1.2;  // of the hero's walk speed; the brawler keeps to 1
constexpr double FRONT_SPRINT = 0.6;     // in unit sizes: further than this, once joined, it sprints
constexpr double SPRINT = 1.25;          // of the top speed
constexpr double FRONT_ANIMATION = 1.4;  // of the run animation's speed
constexpr double AT_REST = 1;            // mean |v| below which it stands
// Attack animations by kind.
constexpr double BRAWLER_ATTACK_SPEED = 1.3;
constexpr double STORM_KNIGHT_ATTACK_SPEED = 0.5;
const std::string STORM_KNIGHT = "stormKnight";
const std::string TANK = "tank";
}  // namespace

FollowState::FollowState(BaseUnit* unit, std::shared_ptr<Player> hero)
    : UnitState(unit), layerSwitchTime(Game::time + LAYER_SWITCH_DELAY) {
    if (hero) {
        player = std::move(hero);
    }
    const bool tank = unit != nullptr && unit->props && unit->props->type == TANK;
    skipAllAttacks = tank || (unit != nullptr && unit->type == UnitTypes::ZOMBOMB);
}

void FollowState::releaseReferences() {
    UnitState::releaseReferences();
    player.reset();
}

bool FollowState::isFiring() const {
    return unit->isFiring;
}

void FollowState::setIsFiring(bool value) {
    unit->isFiring = value;
}

void FollowState::enter() {
    unit->idle(true);
}

void FollowState::update(double) {
    // A unit made before the match had its hero meets him here.
    if (!player) {
        player = unit->player();
    }
    switchLayer();
    if (rests()) {
        unit->idle();
        return;
    }
    placeSlot();
    const double u = Game::unitSize();
    if (unit->isSpawning && unit->body->x < TownManager::innerBounds.x + WALK_IN_STRIP * u) {
        dy = 0;
    }
    d = static_cast<int>(engine::toInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
    if (unit->isSpawning && d < JOIN_DISTANCE * u) {
        join();
    }
    if (unit->unitView && unit->unitView->isCageLocked) {
        unit->idle();
        return;
    }
    if (Game::mode == GameMode::SURVIVAL && unit->isSpawning) {
        return;
    }
    if (!skipAllAttacks && !unit->isSpawning && !GameModel::ceaseFire) {
        // A healer stops to cast before anything else, where it stands.
        auto* healer = dynamic_cast<Healer*>(unit);
        if (healer != nullptr && healer->healWeapon && healer->healWeapon->canAttack()) {
            unit->changeState<HealerAttackState>();
            return;
        }
        decideAttack();
    }
    if (unit->isBackRow) {
        moveBackRow();
    } else {
        moveFrontRow();
    }
    settle();
}

void FollowState::switchLayer() {
    if (layerSwitchTime < 0 || Game::time <= layerSwitchTime) {
        return;
    }
    layerSwitchTime = -1;
    RiffwardenGame* match = RiffwardenGame::current();
    if (match != nullptr && match->unitsLayer && unit->view && unit->view->sprite) {
        match->unitsLayer->addChild(unit->view->sprite);
    }
}

bool FollowState::rests() const {
    return !player || player->isDead() || player->headsBeBanging || player->isSoloing() || player->isVictorious ||
           Game::mode == GameMode::ENDLESS;
}

void FollowState::placeSlot() {
    // The front row swings to the second stick; the back row always trails the hero's heading.
    const double theta = !unit->isBackRow && !std::isnan(GameInputs::moveAngleOverride) ? GameInputs::moveAngleOverride
                                                                                        : player->moveAngle;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double ox = unit->offsetX * c - unit->offsetY * s;
    const double oy = unit->offsetX * s + unit->offsetY * c;
    const Body& hero = *player->body;
    const Body& own = *unit->body;
    tx = static_cast<int>(engine::toInt(hero.x + hero.width / 2 + ox - own.halfWidth));
    ty = static_cast<int>(engine::toInt(hero.y + hero.height / 2 + oy - own.halfHeight));
    dx = static_cast<int>(engine::toInt(tx - own.x));
    dy = static_cast<int>(engine::toInt(ty - own.y));
}

void FollowState::join() {
    player->addFollower(std::static_pointer_cast<BaseUnit>(unit->self()));
    if (Game::mode == GameMode::SURVIVAL) {
        unit->isSpawning = false;
        return;
    }
    // The unit owns the call, not this state: a state kept alive by its pending call would outlive its unit.
    BaseUnit* joining = unit;
    hearth::Delay::call(
        unit, [joining] { joining->isSpawning = false; }, SPAWN_END_DELAY);
}

void FollowState::decideAttack() {
    const double u = Game::unitSize();
    // One that waits for a standing hero does not move nearer its place, so it fights from where it stands:
    // otherwise it would stand beside a foe for as long as the hero does.
    if (isFiring() || (d >= ATTACK_DISTANCE * u && !waitsForStandingHero())) {
        return;
    }
    if (unit->weapon2 && unit->canAttack2()) {
        unit->weapon2->targets = unit->targets;
        const EntityList* inRange = unit->weapon2->getTargetsInRange();
        if (inRange != nullptr && !inRange->empty()) {
            unit->attackTarget = inRange->front();
            startAttack(true);
        }
    }
    if (isFiring() || !unit->weapon || !unit->weapon->canAttack()) {
        return;
    }
    unit->weapon->targets = unit->targets;
    const EntityList* inRange = unit->weapon->getTargetsInRange();
    if (inRange == nullptr || inRange->empty()) {
        return;
    }
    if (unit->attackClosest) {
        std::shared_ptr<Entity> closest;
        double nearest = 0;
        for (auto candidate = inRange->rbegin(); candidate != inRange->rend(); ++candidate) {
            const double distance = Body::getMiddleDistance(*(*candidate)->body->hitAreas.front(), *unit->body);
            if (!closest || distance < nearest) {
                closest = *candidate;
                nearest = distance;
            }
        }
        unit->attackTarget = closest;
    } else {
        const int pick = engine::random().nextInt(static_cast<int>(inRange->size()));
        unit->attackTarget = (*inRange)[static_cast<std::size_t>(pick)];
    }
    startAttack(false);
}

void FollowState::startAttack(bool attack2) {
    setIsFiring(true);
    const int start = static_cast<int>(engine::toInt(engine::random().next() * START_SPREAD));
    const std::shared_ptr<Entity> target = unit->attackTarget;
    const double angle = target ? PartyAttacks::aimAngle(*unit, *target) : 0;
    double speed = 1;
    if (dynamic_cast<Brawler*>(unit) != nullptr) {
        speed = BRAWLER_ATTACK_SPEED;
    } else if (!attack2 && unit->props && unit->props->type == STORM_KNIGHT) {
        speed = STORM_KNIGHT_ATTACK_SPEED;
    }
    BaseUnitView* shown = unit->unitView.get();
    if (shown == nullptr) {
        setIsFiring(false);
        return;
    }
    // The two guests start their own attacks: Dreadback with his timed shots, Squidsworth with his swing.
    auto* gunner = dynamic_cast<Dreadback*>(unit);
    const bool swings = dynamic_cast<Squidsworth*>(unit) != nullptr;
    if (gunner != nullptr) {
        gunner->startAttack();
    } else if (swings) {
        unit->attack();
    } else if (attack2) {
        shown->playAnimation("attack2", speed, false, 0);
    } else {
        const bool onTheMove = shown->hasAnimation("runattack") && shown->currentAnimation() != "idle";
        const std::string prefix = onTheMove ? "run" : "";
        shown->playAnimation(PartyAttacks::attackAnimation(angle, unit->hasAngledAttacks, prefix), speed, false, start);
    }
    if (target) {
        PartyAttacks::faceTarget(*unit, *target);
    }
    if (shown->spriter) {
        if (attack2) {
            shown->spriter->addCallback(this, &FollowState::onAttack2, engine::Ms(shown->attack2AnimDelay));
        } else if (gunner == nullptr) {
            // Dreadback armed his own shots; Squidsworth's swing is asked for once more here, in vain.
            shown->spriter->addCallback(this, &FollowState::onAttack, engine::Ms(shown->attackAnimDelay));
        }
        shown->spriter->animationComplete.addOnce(this, &FollowState::onFireProjectileComplete);
    }
}

void FollowState::onAttack() {
    unit->attack();
}

void FollowState::onAttack2() {
    unit->attack2();
}

void FollowState::onFireProjectileComplete() {
    setIsFiring(false);
}

bool FollowState::checkIfMovingTowardsUs() const {
    const Body& hero = *player->body;
    const Body& own = *unit->body;
    const double prevX = player->physics->prevX + hero.halfWidth;
    const double prevY = player->physics->prevY + hero.halfHeight;
    const double before = engine::toInt(std::hypot(own.midX() - prevX, own.midY() - prevY));
    const double now = engine::toInt(std::hypot(own.midX() - hero.midX(), own.midY() - hero.midY()));
    return before > now;
}

void FollowState::run(double animationSpeed, double power) {
    if (!isFiring() && unit->unitView) {
        unit->unitView->playAnimation("run", animationSpeed);
    }
    unit->physics->setAngle(std::atan2(dy, dx), power);
}

bool FollowState::waitsForStandingHero() const {
    return unit->isBackRow && !unit->isSpawning && player->isIdle() && d < BACK_FAR * Game::unitSize();
}

void FollowState::moveBackRow() {
    const double u = Game::unitSize();
    const double s = player->walkSpeed();
    const bool heroIdle = player->isIdle();
    const double pace = dynamic_cast<Dreadback*>(unit) != nullptr ? Dreadback::RUN_ANIM_SPEED : 1;
    const bool waits = (!unit->isSpawning && d < BACK_SLOW * u && checkIfMovingTowardsUs()) || waitsForStandingHero();
    if (!isFiring() && heroIdle && d < BACK_RESTS_NEAR * u) {
        unit->idle();
    } else if (!isFiring() && waits) {
        unit->idle();
    } else if (d > BACK_FAR * u) {
        run(HURRY_ANIMATION * pace, BACK_TOP_SPEED * s);
    } else if (d > BACK_SLOW * u) {
        run(pace, s);
    } else {
        run(pace, s * d / (BACK_SLOW * u));
    }
}

void FollowState::moveFrontRow() {
    const double u = Game::unitSize();
    const double top = player->walkSpeed() * (dynamic_cast<Brawler*>(unit) != nullptr ? 1 : FRONT_TOP_SPEED);
    if (!isFiring() && player->isIdle() && d < FRONT_SLOW * u) {
        unit->idle();
    } else if (d > FRONT_SLOW * u) {
        run(FRONT_ANIMATION, !unit->isSpawning && d > FRONT_SPRINT * u ? SPRINT * top : top);
    } else {
        run(1, top * d / (FRONT_SLOW * u));
    }
}

void FollowState::settle() {
    const Physics& motion = *unit->physics;
    if (!isFiring() && (std::abs(motion.vx) + std::abs(motion.vy)) / 2 < AT_REST) {
        unit->idle();
    }
    if (motion.vx != 0 && unit->unitView) {
        unit->unitView->setFaceRight(motion.vx > 0);
    }
}

}  // namespace game
