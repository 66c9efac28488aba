/*
 * Runs the boss as a chain of clip events: a state plays an animation and hangs its next step on
 * the clip, either at a clip time or on animationComplete. The walk leads to the roar, the roar to
 * the throws and the throws back to the roar, while the hurt ends in a roar or in the death. Since
 * the states share one clip, what a state leaves hanging on it can fire during the next state's
 * animation, so exits clear their timed callbacks. The hurt and the death also lock the state
 * machine. The count of falls lives on Rex itself, so it outlasts the states that read it.
 */
#include "game/units/bosses/RexStates.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "engine/core/Random.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/hud/GameHud.h"
#include "game/model/UnitProps.h"
#include "game/services/Analytics.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/bosses/EggBullet.h"
#include "game/units/bosses/Rex.h"
#include "game/units/bosses/RexView.h"
#include "game/units/hero/Player.h"
#include "game/units/states/IdleState.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
using namespace std::chrono_literals;

// The walk: two lunges a cycle, each a hard brake then a stomp.
constexpr engine::Ms FIRST_BRAKE = 270ms;
constexpr engine::Ms FIRST_STOMP = 433ms;
constexpr engine::Ms SECOND_BRAKE = 1080ms;
constexpr engine::Ms SECOND_STOMP = 1232ms;
constexpr double STOMP_SHAKE = 0.7;
constexpr int STOMP_SHAKES = 8;
constexpr double PLACE_DELAY = 1;  // game ms

// The roar: the clip slows at its peak, the sound comes a little late.
constexpr double ROAR_DRAG = 0.85;
constexpr engine::Ms ROAR_PEAK = 704ms;
constexpr engine::Ms ROAR_END = 950ms;
constexpr double ROAR_SHAKE = 0.5;
constexpr int ROAR_SHAKES = 20;
constexpr double ROAR_PACE = 0.35;
constexpr double ROAR_VOLUME = 2;
constexpr int ROAR_SOUND_DELAY = 500;  // wall ms
constexpr int PLAIN_ROARS = 1;
constexpr int ANGRY_ROARS = 3;
constexpr int ANGRY_AT_HITS = 2;
constexpr double TOP_LANE_CHANCE = 0.5;

// The throws leave from the rider's hand.
constexpr double HAND_X = 0.26;   // of Rex's width, from its left
constexpr double HAND_Y = -0.15;  // of its height, above its top
constexpr double ATTACK_DRAG = 0.85;

constexpr double HURT_DRAG = 0.85;
constexpr double CHOMP_VOLUME = 0.75;
constexpr double BITE_VOLUME = 1.5;

// Null without a view or without its clip, so callers test the result before hanging anything on
// it.
spriter::SpriterClip* clipOf(const BaseUnit& unit) {
    return unit.unitView ? unit.unitView->spriter.get() : nullptr;
}

void reportError(const std::exception& caught) {
    Analytics::error(caught, caught.what());
}
}  // namespace

// The cast is unchecked: these states may only be given to a Rex.
Rex& RexState::rex() const {
    return static_cast<Rex&>(*unit);
}

void RexState::play(const std::string& name, double speed, bool loop) {
    if (view != nullptr) {
        view->playAnimation(name, speed, loop, 0, true);
    }
}

// Compares the hero's left edge, not his middle, with Rex's middle, so he counts as behind only
// once his whole body is past it. False when the hero or either body is missing.
bool RexState::heroBehind() const {
    return player && player->body && unit->body && player->body->x > unit->body->midX();
}

// -- Walking in.

void RexMoveState::enter() {
    player = unit->player();
    unit->chaseTarget = player;
    minX = static_cast<int>(engine::toInt(TownManager::minX() + WALK_LINE * TownManager::innerBounds.width));
    play("run", 1, true);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexMoveState::onRunComplete);
        // Brake and stomp alternate through the cycle: braked from 270 to 433 and from 1080 to
        // 1232, pushed on again in between.
        clip->addCallback(this, &RexMoveState::slow, FIRST_BRAKE, false);
        clip->addCallback(this, &RexMoveState::footStomp, FIRST_STOMP, false);
        clip->addCallback(this, &RexMoveState::slow, SECOND_BRAKE, false);
        clip->addCallback(this, &RexMoveState::footStomp, SECOND_STOMP, false);
    }
    // An angle of pi points left, into the town. This first push carries the beast until the first
    // stomp renews it.
    unit->physics->setAngle(std::numbers::pi, LUNGE * Game::moveSpeed);
    hearth::Delay::call(this, &RexMoveState::placeAtEntry, PLACE_DELAY);
}

// Moves only x: with a world 3000 wide and a unit size of 50, Rex starts at 3000 + 2 * 50 = 3100.
void RexMoveState::placeAtEntry() {
    if (Game::world && Game::world->body && unit->body) {
        unit->body->x = Game::world->body->width + ENTRY * Game::unitSize();
    }
}

void RexMoveState::slow() {
    unit->physics->drag = BRAKE;
}

void RexMoveState::footStomp() {
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->shake(STOMP_SHAKE, STOMP_SHAKES);
    }
    // Each stomp gives a fresh push and lifts the brake set by slow(); with the drag left at BRAKE
    // the new lunge would die away at once.
    unit->physics->setAngle(std::numbers::pi, LUNGE * Game::moveSpeed);
    unit->physics->drag = 1;
    Sounds::play(Sounds::FX_STOMP);
}

// Rex comes from the right, so the line is passed once its middle is left of minX. The answer
// tells onRunComplete not to wait for another pass.
bool RexMoveState::checkLine() {
    if (unit->body && unit->body->midX() < minX) {
        unit->changeState<RexRoarState>();
        return true;
    }
    return false;
}

void RexMoveState::onRunComplete() {
    // Each pass of the run looks again; the last one left behind asks once more, harmlessly.
    if (!checkLine() && stateMachine->isCurrent(stateClass<RexMoveState>())) {
        // addOnce serves a single pass, so it has to be hung again for each one, but only while
        // the walk is still the current state.
        if (spriter::SpriterClip* clip = clipOf(*unit)) {
            clip->animationComplete.addOnce(this, &RexMoveState::onRunComplete);
        }
    }
}

void RexMoveState::update(double) {
    // Looking each frame as well lets the walk end in mid-cycle, as soon as the line is crossed.
    checkLine();
}

void RexMoveState::exit() {
    // A placement still pending would throw the beast back to its entry point after the walk is
    // over.
    hearth::Delay::remove(this, &RexMoveState::placeAtEntry);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->clearCallbacks();
    }
}

// -- Roaring.

void RexRoarState::enter() {
    player = unit->player();
    startRoar();
    // The first roar is already running and is included in the count. The test is for exactly two
    // falls: with a maximum of five, a third or fourth fall brings back the single roar. Three
    // roars call 3 * 3 = 9 enemies.
    roarsLeft = rex().totalHits == ANGRY_AT_HITS ? ANGRY_ROARS : PLAIN_ROARS;
}

void RexRoarState::startRoar() {
    unit->physics->drag = ROAR_DRAG;
    play(Rex::ROAR);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->addCallback(this, &RexRoarState::slowRoar, ROAR_PEAK);
        clip->addCallback(this, &RexRoarState::normalRoar, ROAR_END);
        clip->animationComplete.addOnce(this, &RexRoarState::onRoarComplete);
    }
    // The sound's delay is in wall time, so slowing the clip does not shift it.
    Sounds::play(Sounds::FX_REX_ROAR, ROAR_VOLUME, engine::Ms(ROAR_SOUND_DELAY));
    // The enemies come as the roar begins, so every repeat calls a new group, also one caused only
    // by the hero standing behind.
    for (int i = 0; i < summonCount; ++i) {
        summon();
    }
}

// Repeated names in the pool are its weights: a goblin comes 3 times in 12, a skeleton once. The
// lane is 0 or 2 with even odds, never 1.
void RexRoarState::summon() {
    const char* kind = ENEMY_POOL[engine::random().nextInt(static_cast<int>(ENEMY_POOL.size()))];
    const std::shared_ptr<BaseUnit> called = TownManager::addEnemy(kind);
    TownManager::positionEnemyByLane(*called, engine::random().next() > TOP_LANE_CHANCE ? 0 : 2);
}

void RexRoarState::slowRoar() {
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->shake(ROAR_SHAKE, ROAR_SHAKES);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->playback().playbackSpeed = ROAR_PACE;
    }
}

void RexRoarState::normalRoar() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->playback().playbackSpeed = 1;
    }
}

// The count may fall below zero while the hero stays behind; only a value above zero matters, and
// enter() sets it afresh.
void RexRoarState::onRoarComplete() {
    --roarsLeft;
    if (roarsLeft > 0 || heroBehind()) {
        startRoar();
        return;
    }
    unit->changeState<RexAttackState>();
}

void RexRoarState::exit() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->clearCallbacks();
    }
}

// -- Throwing.

void RexAttackState::enter() {
    player = unit->player();
    unit->chaseTarget = player;
    attacksSinceRoar = 0;
    attackStarted = false;
    attackEnded = false;
    unit->physics->drag = ATTACK_DRAG;
    play(Rex::ATTACK_IN);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexAttackState::onReady);
        // Drops the timed callbacks only. The onReady listener hung just above stays, as
        // animationComplete listeners have to be removed one by one.
        clip->clearCallbacks();
    }
}

void RexAttackState::onReady() {
    // From here on update() may break off the attack; during the crouch itself a hero behind is
    // ignored.
    attackStarted = true;
    idleLoop();
}

// One pass of the idle separates two attacks: choose() runs at its end, and each attack's end
// leads back here.
void RexAttackState::idleLoop() {
    play(Rex::ATTACK_IDLE, 1, true);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexAttackState::choose);
    }
}

// The order of the tests matters. With a unit size of 50, a hero beyond 500 always gets a bomb,
// even after six attacks. Nearer, 15% of the choices are taunts, and only then does the count send
// Rex back to roar. Otherwise he gets an egg under 350 and a bomb from 350 to 500. A missing hero
// counts as distance 0.
void RexAttackState::choose() {
    const double d = player && player->body ? std::abs(player->body->midX() - unit->body->midX()) : 0;
    const double u = Game::unitSize();
    if (d > FAR * u) {
        startAttack(Rex::ATTACK_BOMB);
    } else if (engine::random().next() < TAUNT_CHANCE) {
        startAttack(Rex::TAUNT);
    } else if (attacksSinceRoar >= ATTACKS_BEFORE_ROAR) {
        leave();
    } else if (d < NEAR * u) {
        startAttack(Rex::ATTACK_EGG);
    } else {
        startAttack(Rex::ATTACK_BOMB);
    }
}

void RexAttackState::startAttack(const char* animation) {
    // Taunts count too, so six attacks may hold fewer than six throws.
    ++attacksSinceRoar;
    currentAttack = animation;
    if (RexView* shown = rex().rexView()) {
        shown->hideProjectile(false);
    }
    play(animation);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        // A taunt hangs no throw, so throwProjectile() only has to tell a bomb from an egg.
        if (currentAttack != Rex::TAUNT) {
            clip->addCallback(this, &RexAttackState::throwProjectile, engine::Ms(THROW_TIME));
        }
        clip->animationComplete.addOnce(this, &RexAttackState::idleLoop);
    }
}

void RexAttackState::throwProjectile() {
    if (RexView* shown = rex().rexView()) {
        shown->hideProjectile(true);
    }
    std::shared_ptr<ThrownBullet> thrown;
    if (currentAttack == Rex::ATTACK_BOMB) {
        thrown = engine::make<BombBullet>();
    } else {
        thrown = engine::make<EggBullet>();
    }
    const Body& own = *unit->body;
    // For a body at (1000, 500), 200 wide and 100 high, the throw starts at (1052, 485).
    thrown->body->position(own.x + HAND_X * own.width, own.y + HAND_Y * own.height);
    if (player && player->body) {
        thrown->throwTo(player->body->midX(), player->body->midY());
    }
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        // Added last, so the bullet joins the match already placed and aimed.
        match->addEntity(thrown, match->unitsLayer.get());
    }
}

void RexAttackState::leave() {
    // Goes first, or a throw or choice still waiting would break into the rise. A throw cut off
    // before THROW_TIME is never made.
    dropListeners();
    attacksSinceRoar = 0;
    play(Rex::ATTACK_OUT);
    // Keeps update() from calling leave() again each frame while the rise plays.
    attackEnded = true;
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexAttackState::onLeft);
    }
}

void RexAttackState::onLeft() {
    unit->changeState<RexRoarState>();
}

void RexAttackState::update(double) {
    if (attackStarted && !attackEnded && heroBehind()) {
        leave();
    }
}

// Must name every method this state hangs on animationComplete; one left out could run during the
// next state.
void RexAttackState::dropListeners() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->clearCallbacks();
        clip->animationComplete.remove(this, &RexAttackState::onReady);
        clip->animationComplete.remove(this, &RexAttackState::choose);
        clip->animationComplete.remove(this, &RexAttackState::idleLoop);
        clip->animationComplete.remove(this, &RexAttackState::onLeft);
    }
}

void RexAttackState::exit() {
    dropListeners();
}

// -- The hurt.

void RexHurtState::enter() {
    player = unit->player();
    maxIdles = MAX_IDLES;
    unit->skipCollision = true;
    unit->physics->drag = HURT_DRAG;
    play(Rex::HURT_IN);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexHurtState::onHurtAnimationComplete);
        clip->addCallback(this, &RexHurtState::riderFalls, engine::Ms(FALL_TIME));
    }
    loopCount = 0;
    Sounds::play(Sounds::FX_REX_HURT);
    // Held through the whole fall and rise; endHurt() or onBackUp() releases it just before
    // changing state.
    stateMachine->setLocked(true);
}

void RexHurtState::riderFalls() {
    rex().riderFallen = true;
}

// Runs at the end of the fall and of each idle. With maxIdles at 2, loopCount goes 0, 1, 2: two
// idles play, and the third call ends the hurt.
void RexHurtState::onHurtAnimationComplete() {
    unit->skipCollision = false;
    if (loopCount == maxIdles) {
        endHurt();
        return;
    }
    play(Rex::HURT_IDLE);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexHurtState::onHurtAnimationComplete);
    }
    ++loopCount;
}

void RexHurtState::endHurt() {
    Rex& beast = rex();
    // A fall adds one at most, however many blows landed. With two counted and a maximum of three,
    // a struck rider makes it three and the beast dies; an unstruck one leaves it at two.
    if (beast.hitWhileWeak) {
        ++beast.totalHits;
        beast.hitWhileWeak = false;
    }
    beast.riderFallen = false;
    if (beast.totalHits >= beast.maxHits) {
        stateMachine->setLocked(false);
        unit->changeState<RexDeadState>();
        return;
    }
    play(Rex::HURT_OUT, HURT_OUT_SPEED);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexHurtState::onHurtOut);
    }
}

void RexHurtState::onHurtOut() {
    // The same rise that ends the throws, still under the lock.
    play(Rex::ATTACK_OUT);
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &RexHurtState::onBackUp);
    }
}

void RexHurtState::onBackUp() {
    stateMachine->setLocked(false);
    unit->changeState<RexRoarState>();
}

// -- The death.

void RexDeadState::enter() {
    player = unit->player();
    // Nothing in this state releases the lock: the death is final.
    stateMachine->setLocked(true);
    Player::setIsInvincible(true);
    play("dead");
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        // A roar cut short by the last blast would otherwise call more enemies to a dead Rex.
        if (auto roar = std::dynamic_pointer_cast<RexRoarState>(stateMachine->lookup(typeid(RexRoarState)))) {
            clip->animationComplete.remove(roar.get(), &RexRoarState::onRoarComplete);
        }
        clip->addCallback(this, &RexDeadState::swallow, engine::Ms(SWALLOW_TIME));
        clip->animationComplete.addOnce(this, &RexDeadState::onDeathComplete);
    }
    unit->skipCollision = true;
    if (Camera::instance != nullptr) {
        Camera::instance->target = std::static_pointer_cast<Entity>(unit->self());
        Camera::zoom(1);
    }
    // The offset and the slow motion are global, so onDeathComplete() has to put both back.
    Camera::offsetX = CAMERA_OFFSET;
    Game::slowFactor = SLOW_MOTION;
    if (player) {
        player->isVictorious = true;
        player->changeState<IdleState>();
    }
    if (RiffwardenGame* match = RiffwardenGame::current(); match != nullptr && match->hud) {
        match->hud->hideButtons(true);
        if (match->hud->controls) {
            match->hud->controls->setEnabled(false);
        }
    }
}

void RexDeadState::swallow() {
    // A failure is reported here, so the sounds still play and nothing escapes into the clip's
    // callback.
    try {
        if (RexView* shown = rex().rexView()) {
            shown->hideRider();
        }
        TownManager::killEnemies();
    } catch (const std::exception& caught) {
        reportError(caught);
    }
    Sounds::play(Sounds::FX_REX_CHOMP, CHOMP_VOLUME);
    Sounds::play(Sounds::FX_BITE, BITE_VOLUME);
}

void RexDeadState::onDeathComplete() {
    try {
        play(Rex::ATTACK_IN);
        if (spriter::SpriterClip* clip = clipOf(*unit)) {
            // The idle loops from here on, with no further step hung on it.
            clip->animationComplete.addOnce(this, [this] { play(Rex::ATTACK_IDLE, 1, true); });
        }
        if (TownManager::enemies) {
            TownManager::enemies->clear();
        }
        const Body& own = *unit->body;
        // The coins appear at the bottom left corner of the body; without props the reward is 0.
        TownManager::addCoins(unit->props ? unit->props->reward : 0, static_cast<int>(engine::toInt(own.x)),
                              static_cast<int>(engine::toInt(own.y + own.height)));
    } catch (const std::exception& caught) {
        reportError(caught);
    }
    if (Camera::instance != nullptr && player) {
        Camera::instance->target = player;
        Camera::zoom(1);
    }
    // Outside the try block, so a failed payment cannot leave the game at half speed or the camera
    // shifted.
    Camera::offsetX = 0;
    Game::slowFactor = 1;
}

}  // namespace game
