/*
 * Holds the floater's behaviour while it lives, with hovering as the hub: from there it goes to
 * the fan, the fire walls or the roll, and each leads back to hovering. The attacks are timed by
 * the clip, through callbacks at set times and a signal at its end, while the updates steer the
 * body. A touch by the hero starts the roll from hovering and also breaks off the walls. States
 * that can be cut short take their handlers off the clip in `exit`.
 */
#include "game/units/bosses/FloaterBossStates.h"

#include <numbers>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/GameModel.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/FloaterBossOrb.h"
#include "game/units/bosses/FloaterBossView.h"
#include "game/units/enemies/TripleShotWeapon.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double NOISE_VOLUME = 1;
constexpr double WALL_NOISE_VOLUME = 0.5;
constexpr double GLIDE_DRAG = 0.85;
constexpr double ORB_OFF_DRAG = 0.8;
// Walls by health: one more below half, two more below a quarter; three to start with on an insane save.
constexpr int WALLS = 1;
constexpr int INSANE_WALLS = 3;
constexpr double HURT = 0.5;
constexpr double BADLY_HURT = 0.25;
constexpr double FAN_STEP = 0.25 * std::numbers::pi;

// Null when the unit has no view or the view has no clip; callers then leave out their clip steps.
spriter::SpriterClip* clipOf(const BaseUnit& unit) {
    return unit.unitView ? unit.unitView->spriter.get() : nullptr;
}
}  // namespace

FloaterBoss& FloaterBossState::boss() const {
    // The cast holds because `FloaterBoss::init` makes these states for itself.
    return static_cast<FloaterBoss&>(*unit);
}

// -- Hovering.

void FloaterBossIdleState::enter() {
    if (view != nullptr) {
        view->playAnimation("idle");
    }
}

void FloaterBossIdleState::update(double) {
    FloaterBoss& floater = boss();
    floater.moveToPlayer();
    // The order ranks the moves: a touch comes before everything, then the walls, and the fan only
    // when the walls are still cooling down.
    if (floater.touchesPlayer()) {
        unit->changeState<FloaterBossSwitchState>();
    } else if (floater.fireWallWeapon && floater.fireWallWeapon->canAttack()) {
        unit->changeState<FloaterBossFirewallState>();
    } else if (unit->weapon && unit->weapon->canAttack()) {
        unit->changeState<FloaterBossAttackState>();
    }
}

// -- The fan.

void FloaterBossAttackState::enter() {
    unit->idle();
    if (view != nullptr) {
        view->playAnimation("attack", PACE, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->addCallback(this, &FloaterBossAttackState::shoot, engine::Ms(SHOTS_TIME));
        clip->addCallback(this, &FloaterBossAttackState::endShots, engine::Ms(SHOTS_END_TIME));
        clip->animationComplete.addOnce(this, &FloaterBossAttackState::onAnimationComplete);
    }
    Sounds::play(Sounds::FX_MONSTER_NOISE2, NOISE_VOLUME);
}

void FloaterBossAttackState::update(double) {
    // Keeps hovering without starting the run clip, which would replace the attack clip and its
    // timed shots. A touch is not looked at here, so the fan is finished before a roll can start.
    boss().moveToPlayer(true);
}

void FloaterBossAttackState::shoot() {
    auto fan = std::dynamic_pointer_cast<TripleShotWeapon>(unit->weapon);
    auto* shown = dynamic_cast<FloaterBossView*>(view);
    if (!fan || shown == nullptr) {
        return;
    }
    // The body's middle stands in when the view cannot tell where the maw is.
    engine::Point muzzle{static_cast<double>(unit->body->midX()), static_cast<double>(unit->body->midY())};
    if (const auto maw = shown->maw()) {
        muzzle = *maw;
    }
    const double base = (shown->faceRight() ? std::numbers::pi : 0) + FAN_STEP;
    fan->targets = unit->targets;
    // The three angles are -45, 0 and 45 degrees when it faces left, and 135, 180 and 225 when it
    // faces right. Only the middle shot is fired in triple mode, which is switched off again after
    // the loop.
    for (int k = 2; k >= 0; --k) {
        fan->tripleShotMode = k == 1;
        fan->fireBullet(muzzle.x, muzzle.y, base - k * FAN_STEP, true);
        if (fan->currentBullet) {
            fan->currentBullet->passThroughEnemies = true;
        }
    }
    fan->tripleShotMode = false;
}

void FloaterBossAttackState::endShots() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        // The clip was started at the attack's own pace; from here on it runs at the view's normal
        // speed.
        clip->playback().playbackSpeed = view != nullptr ? view->basePlaybackSpeed : 1;
    }
}

void FloaterBossAttackState::onAnimationComplete() {
    unit->changeState<FloaterBossIdleState>();
}

// -- The fire walls.

void FloaterBossFirewallState::enter() {
    wallCount = 0;
    numWalls = GameModel::isGameInsane() ? INSANE_WALLS : WALLS;
    // The count is settled on entry, and blows taken during the walls do not change it. Exactly
    // half health adds nothing and exactly a quarter adds one; an insane save below a quarter gets
    // 3 + 2 = 5 walls.
    const double health = unit->health ? unit->health->percentFull() : 1;
    if (health < BADLY_HURT) {
        numWalls += 2;
    } else if (health < HURT) {
        numWalls += 1;
    }
    unit->idle();
    if (view != nullptr) {
        view->playAnimation("preFirewall", 1, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &FloaterBossFirewallState::startWall);
    }
}

// Runs once for each wall, first at the end of the opening clip and then from `onWallFinished`.
// The end handler fires only once, so it has to be added again each time.
void FloaterBossFirewallState::startWall() {
    if (view != nullptr) {
        view->playAnimation("firewallIdle", WALL_PACE, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->addCallback(this, &FloaterBossFirewallState::raiseWall, engine::Ms(RAISE_TIME));
        clip->animationComplete.addOnce(this, &FloaterBossFirewallState::onWallFinished);
    }
    Sounds::play(Sounds::FX_MONSTER_NOISE2, WALL_NOISE_VOLUME);
    Sounds::play(Sounds::FX_FLOATER_ATTACK, WALL_NOISE_VOLUME);
}

void FloaterBossFirewallState::raiseWall() {
    // `wallCount` is still 0 for the first wall, as it goes up only when the clip ends. With a
    // body 200 wide the walls start 0, 200 and 400 further back.
    boss().addFirewall(wallCount * unit->body->width);
}

void FloaterBossFirewallState::onWallFinished() {
    ++wallCount;
    if (wallCount < numWalls) {
        startWall();
        return;
    }
    if (view != nullptr) {
        view->playAnimation("endFirewall", 1, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &FloaterBossFirewallState::onEnded);
    }
}

void FloaterBossFirewallState::onEnded() {
    unit->changeState<FloaterBossIdleState>();
}

void FloaterBossFirewallState::update(double) {
    FloaterBoss& floater = boss();
    // Comes before any steering, so a touch drops the walls not yet raised; those already flying
    // go on.
    if (floater.touchesPlayer()) {
        unit->changeState<FloaterBossSwitchState>();
        return;
    }
    if (wallCount == 0) {
        // It backs away from the hero before the first wall, without turning.
        floater.leftMovePt.x -= Game::unitSize();
        // The floater's update sets both points afresh while there is a hero, so the shift does
        // not pile up from frame to frame.
        floater.rightMovePt.x += Game::unitSize();
        floater.moveToPlayer(true, true);
    } else {
        unit->physics->drag = GLIDE_DRAG;
    }
}

// A touch can end this state in the middle of a clip. Handlers left behind would raise a wall or
// force a return to hovering during the next state.
void FloaterBossFirewallState::exit() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.remove(this, &FloaterBossFirewallState::startWall);
        clip->animationComplete.remove(this, &FloaterBossFirewallState::onWallFinished);
        clip->animationComplete.remove(this, &FloaterBossFirewallState::onEnded);
        clip->clearCallbacks();
    }
}

// -- The roll.

void FloaterBossSwitchState::enter() {
    unit->idle();
    // The direction is fixed here for the whole roll, so the floater rolls on past the hero and
    // does not turn after him.
    direction = unit->view && unit->view->faceRight() ? FloaterBossOrb::RIGHT : FloaterBossOrb::LEFT;
    switchStarted = false;
    if (view != nullptr) {
        view->playAnimation("orbModeOn", 1, false, 0, true);
    }
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &FloaterBossSwitchState::startRoll);
    }
    if (boss().hitDummy) {
        // The dummy stays out of collisions from the curling up until `endRoll`, so that the orb
        // alone stands for the floater.
        boss().hitDummy->skipCollision = true;
    }
    speed = START_SPEED;
    speedFactor = SPEED_FACTOR;
    rollDelay = ROLL_DELAY;
}

// Called at the end of the curling clip: the clip disappears and the orb unit, now glowing and
// spinning, is what remains to be seen.
void FloaterBossSwitchState::startRoll() {
    startTime = Game::time;
    switchStarted = true;
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->setVisible(false);
    }
    if (boss().orb) {
        boss().orb->showHealthbar(true);
        boss().orb->rotate(direction);
    }
}

void FloaterBossSwitchState::update(double) {
    // Holds still while the clip curls up, for the delay after that, and again once `endRoll` has
    // cleared the flag.
    if (!switchStarted || Game::time - startTime < rollDelay) {
        return;
    }
    FloaterBoss& floater = boss();
    // The speed grows with each call and not with time passed, so the roll gathers pace as it
    // goes.
    speed *= speedFactor;
    const engine::Rect& port = Camera::viewPort;
    const bool right = direction == FloaterBossOrb::RIGHT;
    // The goal is read from the view port on each call and so moves along with the camera.
    const double goalX = right ? port.x + RIGHT_END * port.width : port.x;
    floater.moveTo(static_cast<int>(engine::toInt(goalX)), static_cast<int>(engine::toInt(port.y + 0.5 * port.height)),
                   speed);
    const int margin = static_cast<int>(engine::toInt(END_MARGIN * Game::unitSize()));
    const Body& own = *unit->body;
    // Relies on `moveTo` above having just set the remaining distance. The town's edges are tested
    // too, because the goal may lie beyond them, where the floater could not reach it.
    const bool done = !unit->isVisible || floater.remainingMoveDistance < margin ||
                      (!right && own.x - TownManager::minX() <= margin) ||
                      (right && TownManager::maxX() - (own.x + own.width) <= margin);
    if (done) {
        endRoll();
    }
}

void FloaterBossSwitchState::endRoll() {
    FloaterBoss& floater = boss();
    if (floater.hitDummy) {
        floater.hitDummy->skipCollision = false;
    }
    if (floater.orb) {
        floater.orb->showHealthbar(false);
        floater.orb->rotate(FloaterBossOrb::NONE);
    }
    // Stops the steering, but the state stays current until the uncurling clip is over, so blows
    // on the orb still land in full until then.
    switchStarted = false;
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->setVisible(true);
    }
    if (view != nullptr) {
        view->playAnimation("orbModeOff", 1, false, 0, true);
    }
    unit->physics->drag = ORB_OFF_DRAG;
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->animationComplete.addOnce(this, &FloaterBossSwitchState::onOrbOff);
    }
}

void FloaterBossSwitchState::onOrbOff() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        for (engine::Image* image : clip->childImages()) {
            // Brings each picture back to full opacity, so that nothing faded by the orb clips
            // stays see-through while it hovers.
            image->setAlpha(1);
        }
    }
    unit->changeState<FloaterBossIdleState>();
}

// Takes off the handlers only. The clip's visibility and the orb's spin are put back in `endRoll`,
// so they stay as they are when death cuts the roll short.
void FloaterBossSwitchState::exit() {
    if (spriter::SpriterClip* clip = clipOf(*unit)) {
        clip->clearCallbacks();
        clip->animationComplete.remove(this, &FloaterBossSwitchState::startRoll);
        clip->animationComplete.remove(this, &FloaterBossSwitchState::onOrbOff);
    }
}

}  // namespace game
