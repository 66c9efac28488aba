/*
 * Runs the town drunk as a loop of walking, waiting and being sick. Each `update` moves him toward
 * the aim in `tx` and `ty` until he is near enough. `moveTo` then sets `isPuking` and leaves the
 * next step to the `Delay` scheduler, and `puke` hands on to the clip, whose callbacks drop the
 * puddle and pick the next lane. `isPuking` ties the stages together: while it is set, `update` no
 * longer walks him.
 */
#include "game/units/townsfolk/TownDrunk.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "game/units/townsfolk/TownDrunkPukePuddle.h"
#include "game/units/townsfolk/TownDrunkView.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr const char* RUN = "run";
constexpr const char* PUKE = "puke";
constexpr double RUN_PACE = 1.5;
constexpr double PUDDLE_Y = 0.3;  // of his height, below his top

int trunc(double value) {
    return static_cast<int>(engine::toInt(value));
}
}  // namespace

TownDrunk::TownDrunk(std::shared_ptr<Player> hero, int level) : BaseUnit(UnitTypes::TOWN_DRUNK, level) {
    setPlayer(std::move(hero));
}

void TownDrunk::init() {
    props = std::make_shared<UnitProps>();
    props->currentLevel = level;
    slowDistance = SLOW_DISTANCE * Game::unitSize();
    create(&viewOf<TownDrunkView>);
    // Without a world body both sizes count as 0, so his line, start and lanes all fall at 0.
    const double worldWidth = Game::world && Game::world->body ? Game::world->body->width : 0;
    const double worldHeight = Game::world && Game::world->body ? Game::world->body->height : 0;
    innX = LINE_X * worldWidth;
    body->position(innX, START_Y * worldHeight);
    for (std::size_t lane = 0; lane < LANES.size(); ++lane) {
        lanePositions[lane] = LANES[lane] * worldHeight;
    }
    // One before the first lane, so that the choice below gives (-1 + 1) % 3 = 0.
    targetLane = -1;
    chooseTargetLane();
}

void TownDrunk::update() {
    // Holds a reference to himself, so that he outlives this call even if something in it lets go
    // of him.
    auto pinned = self();
    physics->update();
    if (!isPuking) {
        moveTo(tx, ty);
    }
}

void TownDrunk::moveTo(int toX, int toY) {
    tx = toX;
    ty = toY;
    const auto& hero = player();
    // The aim is already stored, so he stands idle without losing it and walks on once an update
    // finds a living hero.
    if (!hero || hero->isDead()) {
        idle();
        return;
    }
    const double dx = tx - body->x;
    const double dy = ty - body->y;
    d = std::hypot(dx, dy);
    if (d > slowDistance) {
        moveAngle = std::atan2(dy, dx);
        unitView->playAnimation(RUN, RUN_PACE);
        // The hero's pace is read anew at every step, so a change in it carries over to him at
        // once.
        physics->setAngle(moveAngle, WALK_SPEED * hero->walkSpeed());
        faceRunDirection();
        return;
    }
    // Set before the wait begins: otherwise each update during the 4000 ms would arrive again and
    // schedule another `puke`.
    isPuking = true;
    idle();
    hearth::Delay::call(this, &TownDrunk::puke, WAIT_TIME);
}

void TownDrunk::puke() {
    // A call of the match that has ended finds him gone.
    if (isDestroyed() || !unitView || !unitView->spriter) {
        return;
    }
    idle();
    unitView->playAnimation(PUKE);
    spriter::SpriterClip& clip = *unitView->spriter;
    // Listens for one completion only, so the end of a later animation does not move him to
    // another lane.
    clip.animationComplete.addOnce(this, &TownDrunk::onPukeComplete);
    isPuking = true;
    clip.addCallback(this, &TownDrunk::addPukePuddle, engine::Ms{PUDDLE_TIME});
}

void TownDrunk::addPukePuddle() {
    if (isDestroyed() || !body) {
        return;
    }
    auto puddle = engine::make<TownDrunkPukePuddle>(level > 1);
    // Centred on him across: with his x at 200, width 100 and a puddle 60 wide, it lands at 250 -
    // 30 = 220.
    puddle->body->position(body->midX() - puddle->body->width / 2, body->y + PUDDLE_Y * body->height);
    RiffwardenGame* match = RiffwardenGame::current();
    entityCreated.dispatch(puddle, match != nullptr ? match->groundTopLayer.get() : nullptr);
}

void TownDrunk::onPukeComplete(spriter::SpriterClip&) {
    chooseTargetLane();
}

void TownDrunk::chooseTargetLane() {
    targetLane = (targetLane + 1) % static_cast<int>(LANES.size());
    isPuking = false;
    tx = trunc(innX);
    ty = trunc(lanePositions[static_cast<std::size_t>(targetLane)]);
    if (unitView) {
        unitView->playAnimation(RUN);
    }
}

}  // namespace game
