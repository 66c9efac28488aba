/*
 * Runs the golem's fight as three states that hand over to one another. Walking is the hub: it
 * leaves for the fan when the weapon is ready and for the mortars when sight is lost or enough
 * fans are counted, and both come back to it. The fan and the mortars are paced by clip callbacks,
 * animation ends and delays, not by update, so their exits must unhook what could still fire. The
 * golem carries what the states share: the fan count and the point aimed at.
 */
#include "game/units/bosses/FireGolemStates.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/town/Ground.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FireGolem.h"
#include "game/units/bosses/FireGolemMortarBullet.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double KEEP_AWAY = 3;        // unit sizes: nearer, the golem waits for its fist
constexpr double GOAL_SIDE = 1;        // unit sizes beside the hero
constexpr double ARRIVED = 0.25;       // unit sizes
constexpr double RUN_SPEED = 1.75;     // the run animation's pace
constexpr int RUN_RANDOM_START = 300;  // clip ms
constexpr double CLIMB = 1.5;          // on the vertical speed
constexpr double SHOT_VOLUME = 0.3;
constexpr double MUZZLE_RIGHT = 0.45;  // of the golem's width, the shell's left edge facing right
constexpr double MUZZLE_LEFT = 0.35;

spriter::SpriterClip* clipOf(const BaseUnit& unit) {
    return unit.unitView ? unit.unitView->spriter.get() : nullptr;
}

bool alive(const std::shared_ptr<Player>& hero) {
    return hero && hero->body && !hero->isDead();
}
}  // namespace

// -- Walking.

FireGolemMoveState::FireGolemMoveState(BaseUnit* unit) : UnitState(unit) {}

// The cast is unchecked, so these states may only be given to a FireGolem.
FireGolem& FireGolemMoveState::golem() const {
    return static_cast<FireGolem&>(*unit);
}

// Each fan returns here, so the fifth one leads straight to the mortars. The count is cleared
// first, or the next entry would send it there again. mortarTime is left as it was: a golem that
// comes back still blind, with its old deadline past, lobs again at once.
void FireGolemMoveState::enter() {
    player = unit->player();
    unit->chaseTarget = player;
    if (golem().shotCount >= FireGolem::VOLLEYS_BEFORE_MORTARS) {
        golem().shotCount = 0;
        unit->changeState<FireGolemMortarState>();
    }
}

void FireGolemMoveState::update(double) {
    // This test also covers walkToPlayer, which uses the hero's body unchecked. From idle,
    // FireGolem::update sets the golem moving again.
    if (!alive(player)) {
        unit->idle();
        return;
    }
    const Body& own = *unit->body;
    // The golem has come far enough in when its left edge is below 1700 in a world 2000 wide. The
    // flag is never cleared here, so being pushed back does not undo it.
    if (own.x < READY_SHARE * Ground::width()) {
        isReady = true;
    }
    const double now = Game::time;
    if (!isReady) {
        walkToPlayer();
    } else if (golem().canSeePlayer()) {
        // Seeing the hero even once cancels the countdown, and the next loss of sight starts a
        // full one.
        mortarTime = -1;
        if (unit->weapon && unit->weapon->canAttack()) {
            unit->changeState<FireGolemAttackState>();
            return;
        }
        if (Body::getMiddleDistance(own, *player->body) > KEEP_AWAY * Game::unitSize()) {
            walkToPlayer();
        } else {
            unit->idle();
        }
    } else {
        // Sight lost at 10000 sets the deadline to 11500. A hero nearer across than the golem's
        // sight gap also counts as unseen, so staying close beside it brings the mortars too.
        if (mortarTime == -1) {
            mortarTime = now + SIGHT_GRACE;
        }
        if (mortarTime != -1 && now > mortarTime) {
            unit->changeState<FireGolemMortarState>();
            return;
        }
    }
    unit->faceAttackTarget();
}

void FireGolemMoveState::walkToPlayer() {
    const Body& own = *unit->body;
    const Body& hero = *player->body;
    // The goal lies on the golem's own side of the hero, so it stops beside him and does not walk
    // through him. With a unit size of 100, the hero's middle at 800 and its own at 300, the goal
    // is 700 and dx is 400.
    const double side = hero.x > own.x ? -GOAL_SIDE : GOAL_SIDE;
    const double goalX = hero.midX() + side * Game::unitSize();
    dx = static_cast<int>(engine::toInt(goalX - own.midX()));
    dy = hero.midY() - own.midY();
    d = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
    if (d < ARRIVED * Game::unitSize()) {
        unit->idle();
        return;
    }
    if (view != nullptr) {
        view->playAnimation("run", RUN_SPEED, true, engine::random().nextInt(RUN_RANDOM_START + 1));
    }
    Physics& motion = *unit->physics;
    motion.setAngle(std::atan2(dy, dx), unit->walkSpeed());
    // Applied after setAngle, so vertical motion is quicker than the walking speed gives and the
    // path bends off the straight line to the goal.
    motion.vy *= CLIMB;
    motion.drag = 1;
    if (unit->view) {
        unit->view->setFaceRight(motion.vx > 0);
    }
}

// -- The fan.

FireGolemAttackState::FireGolemAttackState(BaseUnit* unit) : UnitState(unit) {}

FireGolem& FireGolemAttackState::golem() const {
    return static_cast<FireGolem&>(*unit);
}

void FireGolemAttackState::enter() {
    player = unit->player();
    unit->attackTarget = player;
    unit->faceAttackTarget();
    // Counted on entry, so a fan broken off before its shots still counts towards the mortars.
    ++golem().shotCount;
    if (view == nullptr) {
        return;
    }
    view->playAnimation("attack", 1, false, 0, true);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        // The aim is fixed 208 clip ms before the shots leave, and the fan flies at that older
        // point, which gives the hero time to move away.
        clip->addCallback(this, &FireGolemAttackState::takeAim, engine::Ms(AIM_TIME));
        clip->addCallback(this, &FireGolemAttackState::fire, engine::Ms(FIRE_TIME));
        clip->animationComplete.addOnce(this, &FireGolemAttackState::onAnimationComplete);
    }
}

void FireGolemAttackState::update(double) {
    unit->physics->vx = 0;
    unit->physics->vy = 0;
}

void FireGolemAttackState::exit() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->playback().playbackSpeed = 1;
        // If something else ends the state early, a listener left behind would pull the golem back
        // to walking later.
        clip->animationComplete.remove(this, &FireGolemAttackState::onAnimationComplete);
    }
}

void FireGolemAttackState::takeAim() {
    unit->attackTarget = player;
    unit->faceAttackTarget();
    // Without a hero the previous point stays, and the fan goes there.
    if (player && player->body) {
        golem().attackX = player->body->midX();
        golem().attackY = player->body->midY();
    }
}

void FireGolemAttackState::fire() {
    golem().attack();
    Sounds::play(Sounds::FX_MORTAR_EXPLODE, SHOT_VOLUME);
}

void FireGolemAttackState::onAnimationComplete() {
    unit->changeState<FireGolemMoveState>();
}

// -- The mortars.

FireGolemMortarState::FireGolemMortarState(BaseUnit* unit)
    : UnitState(unit), mortarDamage(unit->weapon ? static_cast<int>(engine::toInt(unit->weapon->physicalDamage)) : 0) {}

FireGolem& FireGolemMortarState::golem() const {
    return static_cast<FireGolem&>(*unit);
}

// _phase moves on at entry and at exit. If entry makes it 1, exit makes it 2, and a shell lobbed
// under 1 that lands afterwards no longer matches.
void FireGolemMortarState::enter() {
    player = unit->player();
    ++_phase;
    enterTime = Game::time;
    unit->physics->vx = 0;
    unit->physics->vy = 0;
    attackCount = 0;
    if (view != nullptr) {
        view->playAnimation("artilleryon", 1, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &FireGolemMortarState::onDugIn);
    }
}

// The limit holds whatever the salvo is doing. It is also the way out when the last shell ends
// without bursting, since then nothing calls check.
void FireGolemMortarState::update(double) {
    if (Game::time - enterTime > MAX_TIME) {
        unit->changeState<FireGolemMoveState>();
    }
}

void FireGolemMortarState::exit() {
    ++_phase;
    // Delays and clip listeners outlive the state, so any left here would lob shells or change
    // state in the middle of another one.
    hearth::Delay::remove(this, &FireGolemMortarState::salvoStep);
    hearth::Delay::remove(this, &FireGolemMortarState::check);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->clearCallbacks();
        auto& completed = clip->animationComplete;
        completed.remove(this, &FireGolemMortarState::onDugIn);
        completed.remove(this, &FireGolemMortarState::salvoStep);
        completed.remove(this, &FireGolemMortarState::onStoodUp);
    }
}

void FireGolemMortarState::onDugIn() {
    hearth::Delay::call(this, &FireGolemMortarState::salvoStep, FIRST_SALVO_DELAY);
}

// Works as a loop: each call lobs one shell and the end of its clip calls the next. The fourth
// call finds attackCount at 4, over the 3 allowed, and stops; the last shell's burst then carries
// on through onShellsLanded.
void FireGolemMortarState::salvoStep() {
    if (golem().isDead()) {
        return;
    }
    ++attackCount;
    if (attackCount > maxAttacks) {
        return;
    }
    if (view != nullptr) {
        view->playAnimation("artilleryattack", 1, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->addCallback(this, &FireGolemMortarState::fireMortar, engine::Ms(FIRE_TIME));
        clip->animationComplete.addOnce(this, &FireGolemMortarState::salvoStep);
    }
}

void FireGolemMortarState::fireMortar() {
    const int shell = attackCount;
    const Body& own = *unit->body;
    auto mortar = engine::make<FireGolemMortarBullet>(mortarDamage);
    mortar->owner = std::static_pointer_cast<Entity>(unit->self());
    // The three shells climb for 500, 800 and 1100 ms.
    mortar->startTime = Game::time + FIRST_RISE + (shell - 1) * RISE_STEP;
    const bool right = unit->view && unit->view->faceRight();
    mortar->body->position(own.x + (right ? MUZZLE_RIGHT : MUZZLE_LEFT) * own.width, own.y);
    // One report per salvo is enough, and the last shell is lobbed latest and climbs longest.
    if (shell == maxAttacks) {
        const std::uint64_t phase = _phase;
        mortar->exploded.addOnce(this, [this, phase] {
            if (phase == _phase) {
                onShellsLanded();
            }
        });
    }
    unit->entityCreated.dispatch(mortar, Game::game != nullptr ? Game::game->projectileLayer() : nullptr);
}

void FireGolemMortarState::onShellsLanded() {
    hearth::Delay::call(this, &FireGolemMortarState::check, CHECK_DELAY);
}

void FireGolemMortarState::check() {
    if (golem().isDead()) {
        return;
    }
    if (golem().canSeePlayer()) {
        if (view != nullptr) {
            view->playAnimation("artilleryoff", 1, false, 0, true);
        }
        if (spriter::SpriterClip* clip = clipOf(*unit)) {
            clip->animationComplete.addOnce(this, &FireGolemMortarState::onStoodUp);
        }
        return;
    }
    // The count stands above maxAttacks after a full salvo, so without this reset salvoStep would
    // return at once. The golem is still dug in, so the new salvo skips that clip and the first
    // delay.
    attackCount = 0;
    salvoStep();
}

void FireGolemMortarState::onStoodUp() {
    unit->changeState<FireGolemMoveState>();
}

}  // namespace game
