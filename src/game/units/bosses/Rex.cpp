/*
 * Runs a boss that reacts to what hits it rather than to the damage dealt. init() builds the unit,
 * its five states and two hit areas; update() then puts just one of those areas on the body,
 * depending on whether the rider has fallen. hitUnit() follows the same flag: before the fall a
 * bomb's blast brings on the hurt state, after it a hit raises hitWhileWeak.
 */
#include "game/units/bosses/Rex.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/effects/Splat.h"
#include "game/hud/HealthBar.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/bosses/BombExplosion.h"
#include "game/units/bosses/RexStates.h"
#include "game/units/bosses/RexView.h"

namespace game {

namespace {
constexpr const char* RECORD = "rex";
constexpr int BOSS_BAR = 4;
// The beast's hit area beside its body piece, and the fallen rider's, in parts of the body.
constexpr double BODY_HIT_X = 0.1;
constexpr double WEAK_WIDTH = 0.18;  // of the body piece
constexpr double WEAK_HEIGHT = 0.12;
constexpr double WEAK_X = -1.1;  // of Rex's body
constexpr double WEAK_Y = 0.85;
constexpr double ENTRY_LINE = 0.35;  // of the playfield's height, where it walks in
}  // namespace

Rex::Rex(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Rex::init() {
    isBoss = true;
    size = UnitSize::LARGE;
    hasAngledAttacks = false;
    stopWhenInRange = false;
    isStunnable = false;
    maxHits = GameModel::isGameInsane() ? INSANE_MAX_HITS : MAX_HITS;
    props = UnitProps::create(RECORD, 1);
    // The state machine and body are used unchecked from here on, so create() has to come first.
    create(&viewOf<RexView>);
    state->primeStates(engine::make<RexMoveState>(this), engine::make<RexRoarState>(this),
                       engine::make<RexAttackState>(this), engine::make<RexHurtState>(this),
                       engine::make<RexDeadState>(this));
    deathState = stateClass<RexDeadState>();
    chaseState = stateClass<RexMoveState>();
    changeState<RexMoveState>();
    if (unitView && unitView->healthBar) {
        unitView->healthBar->setEnemyLevel(BOSS_BAR);
    }
    showHealthbar(false);
    const RexView* shown = rexView();
    // Without a RexView the body's own size stands in. The beast's area is a square of the piece's
    // height; the rider's is a small part of the piece, so 500 by 400 gives 90 by 48.
    const int side = shown != nullptr ? shown->bodyHeight : static_cast<int>(body->height);
    bodyHit = Body::create(this, true);
    bodyHit->parentBody = body.get();
    bodyHit->setSize(side, side);
    weakHit = Body::create(this, true);
    weakHit->parentBody = body.get();
    weakHit->setSize((shown != nullptr ? shown->bodyWidth : body->width) * WEAK_WIDTH, side * WEAK_HEIGHT);
    body->hitAreas = {bodyHit};
}

void Rex::ready() {
    BaseUnit::ready();
    _rex = std::static_pointer_cast<Rex>(self());
}

RexView* Rex::rexView() const {
    return dynamic_cast<RexView*>(unitView.get());
}

bool Rex::isDead() const {
    // Only the death state counts; health is not asked.
    return !state || state->isCurrent(stateClass<RexDeadState>());
}

// Counts as visible at all times, even while still beyond the playfield's edge.
void Rex::checkVisible() {
    isVisible = true;
    isFullyVisible = true;
}

// The damage figure is ignored, and the hit is reported as taken whenever there is a state, even
// where it changes nothing.
bool Rex::hitUnit(double, Entity* attacker, Bullet* bullet, bool) {
    if (!state) {
        return false;
    }
    if (riderFallen) {
        if (RexView* shown = rexView()) {
            shown->blinkRed();
        }
        hitWhileWeak = true;
        return true;
    }
    // A bullet with a body only leaves blood where it struck; the attacker is tested for a blast
    // only when there is no such bullet.
    if (bullet != nullptr && bullet->body) {
        if (RiffwardenGame* match = RiffwardenGame::current()) {
            match->addEntity(engine::make<Bloodsplat>(bullet->body->midX(), bullet->body->midY()),
                             match->particleLayer.get());
        }
    } else if (dynamic_cast<BombExplosion*>(attacker) != nullptr) {
        changeState<RexHurtState>();
    }
    return true;
}

void Rex::update() {
    if (body && !isDestroyed()) {
        if (riderFallen) {
            // The negative factor sets the area off to the side: a body 100 wide and 200 high
            // gives x = -110 and y = 170.
            weakHit->x = WEAK_X * body->width;
            weakHit->y = WEAK_Y * body->height;
            body->hitAreas = {weakHit};
        } else {
            const RexView* shown = rexView();
            bodyHit->x = (shown != nullptr ? shown->bodyX : 0) + BODY_HIT_X * body->width;
            bodyHit->y = shown != nullptr ? shown->bodyY : 0;
            body->hitAreas = {bodyHit};
        }
        if (isSpawning) {
            // Holds the walk-in to one line: a playfield from 100 to 500 gives y = 240. The hold
            // ends once x is below the right limit.
            body->y = TownManager::minY() + ENTRY_LINE * (TownManager::maxY() - TownManager::minY());
            if (body->x < TownManager::maxX()) {
                isSpawning = false;
            }
        }
    }
    BaseUnit::update();
}

void Rex::destroy() {
    // Cleared only while it still names this Rex, so another stored there since would keep its
    // place.
    if (_rex.lock().get() == this) {
        _rex.reset();
    }
    BaseUnit::destroy();
}

}  // namespace game
