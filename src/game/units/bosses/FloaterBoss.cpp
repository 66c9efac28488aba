/*
 * Runs the boss as three units that work together: the floater itself, a hit dummy over its upper
 * body and an orb. `init` builds the floater and the dummy, and the first `update` takes the
 * floater out of the enemy list and puts the other two in. Later updates lay the dummy over the
 * floater and refresh the hover points beside the hero before the base update, and the states
 * steer by those points. Damage comes back through the dummy's hurt signal or from the orb, and
 * death is read from the state machine, not from health.
 */
#include "game/units/bosses/FloaterBoss.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/effects/HitFlasher.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FloaterBossDeadState.h"
#include "game/units/bosses/FloaterBossFirewallBullet.h"
#include "game/units/bosses/FloaterBossOrb.h"
#include "game/units/bosses/FloaterBossShotViews.h"
#include "game/units/bosses/FloaterBossStates.h"
#include "game/units/bosses/FloaterBossView.h"
#include "game/units/enemies/TripleShotWeapon.h"
#include "game/units/hero/Player.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
constexpr const char* RECORD = "floaterBoss";
constexpr double ROAR_VOLUME = 1;
constexpr double DUMMY_HEIGHT = 0.7;  // of the floater's height, from its top
// The dummy gets the largest int as its hit points, so that ordinary blows do not use it up before
// the floater's own health is gone.
constexpr int DUMMY_HITS = std::numeric_limits<int>::max();
// The hover points, in parts of the view port's width and of the floater's size.
constexpr double LEFT_HOVER_VIEW = 0.5;
constexpr double LEFT_HOVER_OWN = 0.6;
constexpr double RIGHT_HOVER_VIEW = 0.4;
constexpr double HOVER_RISE = 0.1;
constexpr double STOP_DISTANCE = 0.35;  // unit sizes
constexpr double GLIDE_DRAG = 0.85;
constexpr int RUN_RANDOM_START = 300;  // clip ms
// How much of a slow on the dummy or the orb reaches the floater, rolling and otherwise.
constexpr double ROLLING_SLOW_SHARE = 0.25;
constexpr double SLOW_SHARE = 0.75;
// A fire wall's cells, gap and reach.
constexpr double WALL_ABOVE = 2;  // unit sizes above the view port
constexpr double WALL_EXTRA = 4;  // unit sizes of rows beyond the view port's height
constexpr int GAP_ROWS = 2;
constexpr int GAP_KEEP_CLEAR = 4;  // rows at the ends that the gap leaves alone
constexpr double WALL_BELOW = 2;   // unit sizes below a block that may still lie past the bottom

double u() {
    return Game::unitSize();
}
}  // namespace

FloaterBoss::FloaterBoss() : BaseUnit(UnitTypes::ENEMY, 1) {}

void FloaterBoss::init() {
    props = UnitProps::create(RECORD, 1);
    hasAngledAttacks = false;
    bulletViewClass = &viewOf<FloaterBossBulletView>;
    weaponClass = &weaponOf<TripleShotWeapon>;
    create(&viewOf<FloaterBossView>);
    // The weapon exists only once `create` has run, and `create` needs the view and weapon classes
    // chosen above it.
    weapon->autoSteps = 0;
    if (auto fan = std::dynamic_pointer_cast<TripleShotWeapon>(weapon)) {
        fan->tripleShotMode = false;
    }
    // Serves as a second cooldown clock beside the fan's weapon: the states ask it `canAttack`,
    // while the blocks themselves are made in `addFirewall`.
    fireWallWeapon = engine::make<Weapon>(this, static_cast<int>(FIREWALL_COOLDOWN), 1.0);
    // The orb unit draws the ball while the floater lives, so the clip's own ball is hidden; the
    // dead state shows it again.
    showOrbPiece(false);
    state->primeStates(engine::make<FloaterBossIdleState>(this), engine::make<FloaterBossSwitchState>(this),
                       engine::make<FloaterBossAttackState>(this), engine::make<FloaterBossFirewallState>(this),
                       engine::make<FloaterBossDeadState>(this));
    chaseState = stateClass<FloaterBossIdleState>();
    deathState = stateClass<FloaterBossDeadState>();
    changeState(chaseState);
    showHealthbar(false);
    isBoss = true;
    buildHitDummy();
    showInMinimap = false;
    isStunnable = false;
    Sounds::play(Sounds::FX_FLOATER_ROAR, ROAR_VOLUME);
}

// The dummy is an entity of its own that reports each blow through `hurt`. It gets its size and
// its place in the enemy list only in `firstUpdate`.
void FloaterBoss::buildHitDummy() {
    hitDummy = engine::make<BaseUnit>(UnitTypes::ENEMY, 1);
    hitDummy->owner = std::static_pointer_cast<BaseUnit>(self());
    hitDummy->showHealthbar(false);
    hitDummy->changeState<IdleState>();
    hitDummy->showInMinimap = false;
    hitDummy->isStunnable = false;
    hitDummy->skipHitStates = true;
    hitDummy->ignoreBounds = true;
    hitDummy->health->assignHits(DUMMY_HITS);
    hitDummy->health->hurt.add(this, &FloaterBoss::onHitDummyHit);
    hitDummy->group = TownManager::enemies;
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->addEntity(hitDummy, match->unitsLayer.get());
    }
}

// Runs once, from the first update on which the floater has a state machine and is not dead. The
// orb is made here because its `init` reads the floater's health, view and state machine.
void FloaterBoss::firstUpdate() {
    initComplete = true;
    if (TownManager::enemies) {
        // The floater leaves the list that the party picks its targets from; the dummy and the orb
        // stand there in its place.
        std::erase_if(*TownManager::enemies,
                      [this](const std::shared_ptr<Entity>& entity) { return entity.get() == this; });
        hitDummy->body->setSize(body->width, DUMMY_HEIGHT * body->height);
        TownManager::enemies->push_back(hitDummy);
    }
    orb = engine::make<FloaterBossOrb>(std::static_pointer_cast<FloaterBoss>(self()));
    orb->isStunnable = false;
    orb->group = TownManager::enemies;
    if (RiffwardenGame* match = RiffwardenGame::current()) {
        match->addEntity(orb, match->unitsLayer.get());
    }
    if (TownManager::enemies) {
        TownManager::enemies->push_back(orb);
    }
}

// Goes by the state and not by hit points: the floater is dead from the moment its dead state is
// current, and also while it has no state machine.
bool FloaterBoss::isDead() const {
    return !state || state->isCurrent(stateClass<FloaterBossDeadState>());
}

// The pin keeps the floater alive until the end of the call, even if the base update lets go of
// the last other reference.
void FloaterBoss::update() {
    auto pinned = self();
    if (!initComplete && !isDead()) {
        firstUpdate();
    }
    if (hitDummy && hitDummy->body && body) {
        // Both share their top left corner, so the shorter dummy covers the upper part and leaves
        // the bottom three tenths free.
        hitDummy->body->position(body->x, body->y);
    }
    const std::shared_ptr<Player>& hero = player();
    if (initComplete && hero && hero->body && body) {
        const double heroX = hero->body->midX();
        const double y = hero->body->midY() - HOVER_RISE * body->height;
        // With a view port 1000 wide, a body 200 wide and the hero at 500, the points lie at 500 -
        // 500 + 120 = 120 and 500 + 400 = 900. They are goals for the floater's middle, and the
        // fire-wall state shifts them after this.
        leftMovePt = {heroX - LEFT_HOVER_VIEW * Camera::viewPort.width + LEFT_HOVER_OWN * body->width, y};
        rightMovePt = {heroX + RIGHT_HOVER_VIEW * Camera::viewPort.width, y};
    }
    BaseUnit::update();
    if (!isDestroyed() && body) {
        TownManager::fixBounds(*this);
    }
}

double FloaterBoss::slowFactor() const {
    if (!orb || !hitDummy) {
        return BaseUnit::slowFactor();
    }
    const double slowest = std::min(hitDummy->slowFactor(), orb->slowFactor());
    const bool rolling = state && state->isCurrent(stateClass<FloaterBossSwitchState>());
    // Shares out the slowdown, not the factor: at a slowest factor of 0.6 the loss is 0.4, which
    // leaves 1 - 0.4 * 0.75 = 0.7, or 0.9 while rolling.
    return 1 - (1 - slowest) * (rolling ? ROLLING_SLOW_SHARE : SLOW_SHARE);
}

void FloaterBoss::moveTo(int x, int y, double speed, bool skipAnimation) {
    dx = x - body->midX();
    dy = y - body->midY();
    // Set before the early return, since the roll reads it right after the call to learn whether
    // it has arrived.
    remainingMoveDistance = static_cast<int>(engine::toInt(std::hypot(dx, dy)));
    if (remainingMoveDistance < STOP_DISTANCE * u()) {
        physics->drag = GLIDE_DRAG;
        return;
    }
    const double slow = slowFactor();
    if (!skipAnimation && unitView) {
        unitView->playAnimation("run", slow, true, engine::random().nextInt(RUN_RANDOM_START + 1));
    }
    physics->setAngle(std::atan2(dy, dx), walkSpeed() * speed * slow);
    // An earlier stop or state may have left a drag below 1, which would brake the new move.
    physics->drag = 1;
}

void FloaterBoss::moveToPlayer(bool skipAnimation, bool skipFlip) {
    const std::shared_ptr<Player>& hero = player();
    if (!skipFlip && hero && hero->body && view) {
        view->setFaceRight(hero->body->midX() > body->midX());
    }
    // Facing right means that the hero is to the right, so the goal is the point on his left. With
    // `skipFlip` the floater keeps its side even when he passes it; without a view it takes the
    // right one.
    const engine::Point& goal = view && view->faceRight() ? leftMovePt : rightMovePt;
    moveTo(static_cast<int>(engine::toInt(goal.x)), static_cast<int>(engine::toInt(goal.y)), 1, skipAnimation);
}

// A dead hero does not count, so the floater does not start a roll over his body.
bool FloaterBoss::touchesPlayer() const {
    const std::shared_ptr<Player>& hero = player();
    return hero && hero->body && body && !hero->isDead() && body->testCollision(*hero);
}

void FloaterBoss::showOrbPiece(bool value) {
    if (auto* shown = dynamic_cast<FloaterBossView*>(unitView.get())) {
        shown->showOrbPiece = value;
    }
}

// Builds the wall as a column of separate blocks, from the top down, that fly the way the floater
// faces. It starts behind the floater and so passes over it on the way to the hero.
void FloaterBoss::addFirewall(double xOffset) {
    // Both clocks start anew with each wall, so neither the next walls nor a fan can follow until
    // a full cooldown after the last one.
    fireWallWeapon->resetCooldown();
    weapon->resetCooldown();
    const int cell = engine::toInt32(u());
    const engine::Rect& port = Camera::viewPort;
    const auto top = static_cast<int>(engine::toInt(std::max(port.y - WALL_ABOVE * u(), TownManager::minY())));
    const bool right = view && view->faceRight();
    // With the body at 400, 200 wide, a unit size of 40 and no offset, a wall flying right starts
    // at 240 and one flying left at 600.
    const double x = right ? body->x - body->width - xOffset + u() : body->x + body->width + xOffset;
    const auto rows = static_cast<int>(engine::toInt((port.height + WALL_EXTRA * u()) / cell));
    // With 24 rows the first open row is 1 to 20, and the loop leaves out that row and the next.
    // So the top row and at least the last two rows are never part of the gap.
    const int gap = 1 + static_cast<int>(std::floor(engine::random().next() * (rows - GAP_KEEP_CLEAR)));
    int gapLeft = GAP_ROWS;
    RiffwardenGame* match = RiffwardenGame::current();
    for (int row = 0; row < rows; ++row) {
        if (row >= gap && gapLeft > 0) {
            --gapLeft;
            continue;
        }
        const double y = top + row * cell;
        auto block = engine::make<FloaterBossFirewallBullet>(
            std::static_pointer_cast<BaseUnit>(self()), props ? props->damage() : 1,
            right ? FloaterBossFirewallBullet::RIGHT : FloaterBossFirewallBullet::LEFT);
        block->body->position(x, y);
        if (match != nullptr) {
            match->addEntity(block, match->unitsLayer.get());
        }
        // The block just made may reach past the bottom of the town; further rows would lie wholly
        // out of play, so the column ends here.
        if (y + WALL_BELOW * u() > TownManager::maxY()) {
            break;
        }
    }
}

void FloaterBoss::onHitDummyHit() {
    if (!hitDummy || !hitDummy->health || isDead()) {
        return;
    }
    const double taken = hitDummy->health->lastDamage;
    // A blow of 50 on the dummy costs the floater 5. A damage that is not a number counts as 0, as
    // it would otherwise spoil the floater's health for good.
    hitUnit(DUMMY_SHARE * (std::isnan(taken) ? 0 : taken));
    if (unitView && unitView->hitFlasher) {
        unitView->hitFlasher->flash();
    }
}

// The orb and the dummy are entities in the match in their own right and would stay behind if the
// floater did not take them along.
void FloaterBoss::destroy() {
    auto pinned = self();
    BaseUnit::destroy();
    if (orb) {
        orb->destroy();
    }
    if (hitDummy) {
        hitDummy->destroy();
    }
}

void FloaterBoss::releaseReferences() {
    BaseUnit::releaseReferences();
    // The orb holds a shared pointer back to the floater, so the two would keep each other alive
    // if neither let go. The reset leaves the member null whatever `retire` did with it.
    engine::retire(std::move(orb));
    orb.reset();
    engine::retire(std::move(hitDummy));
    hitDummy.reset();
    if (fireWallWeapon) {
        fireWallWeapon->releaseReferences();
    }
}

}  // namespace game
