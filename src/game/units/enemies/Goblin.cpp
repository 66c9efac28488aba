/*
 * Configures a goblin by its level, decides when it may go for the hero, and handles the magical
 * kind. init fills props and the view and weapon classes before it calls create, and looks at the
 * weapon only afterwards. From then on update turns idling back into walking, while the flag set
 * through setIsMagical decides both the body shown and the reward dropped.
 */
#include "game/units/enemies/Goblin.h"

#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/StateMachine.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/TownManager.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/enemies/GoblinRockView.h"
#include "game/units/enemies/GoblinView.h"
#include "game/units/enemies/TripleShotWeapon.h"
#include "game/units/hero/Player.h"
#include "game/units/states/IdleState.h"

namespace game {

namespace {
constexpr const char* RECORDS[] = {"goblin0", "goblin", "goblin2"};
constexpr double ROCK_FAN = 0.175 * std::numbers::pi;  // rad between the big goblin's rocks
constexpr double WEST_SHARE = 0.15;                    // of the town's width: the fountain's end of it
}  // namespace

Goblin::Goblin(int level) : BaseUnit(UnitTypes::ENEMY, level) {}

void Goblin::init() {
    // A level outside 0 to 2 borrows the nearest record, so 3 reads "goblin2", yet props still get
    // the level as given.
    props = UnitProps::create(RECORDS[std::clamp(level, 0, 2)], level);
    props->scaleToWave();
    bulletViewClass = &viewOf<GoblinRockView>;
    if (level >= 2) {
        weaponClass = &weaponOf<TripleShotWeapon>;
    }
    create(&viewOf<GoblinView>);
    if (auto fan = std::dynamic_pointer_cast<TripleShotWeapon>(weapon)) {
        fan->angleVariance = ROCK_FAN;
    }
}

void Goblin::ready() {
    BaseUnit::ready();
    // Other levels stop at the first test and draw no random number.
    if (level == 0 && engine::random().next() < GameModel::enemyMagicalRate) {
        setIsMagical(true);
    }
}

void Goblin::create(ViewClass viewClass) {
    BaseUnit::create(viewClass);
    changeState<IdleState>();
}

void Goblin::update() {
    BaseUnit::update();
    if (isDead() || !state || !state->isCurrent(stateClass<IdleState>())) {
        return;
    }
    // Back to the chase at most once a second of wall time, and at once the first time.
    const double now = engine::clock().now().count();
    // A comparison with NaN is false, so without the isnan test the first return would never come.
    if (std::isnan(lastStateChange) || now - lastStateChange > CHASE_RETURN_INTERVAL) {
        lastStateChange = now;
        startMoving();
    }
}

bool Goblin::canChasePlayer() const {
    if (Game::mode == GameMode::SURVIVAL) {
        return true;
    }
    if (GameModel::currentSave() && !GameModel::currentSave()->tutorialCompleted) {
        return true;
    }
    if (level >= 2) {
        return true;
    }
    // With bounds at x 100 and a width of 1000 the edge is 250; goblin and hero must both stand
    // left of it.
    const double westEdge = std::trunc(TownManager::innerBounds.x + WEST_SHARE * TownManager::innerBounds.width);
    const std::shared_ptr<Player>& hero = player();
    if (hero && hero->body && body->x < westEdge && hero->body->x < westEdge) {
        return BaseUnit::canChasePlayer();
    }
    return EnemyTown::isFountainDead();
}

void Goblin::dropReward() {
    if (_isMagical) {
        TownManager::addNotes(MAGIC_NOTES, body->midX(), body->midY());
        return;
    }
    BaseUnit::dropReward();
}

void Goblin::setIsMagical(bool value) {
    // The flag changes even when there is no view, so the reward follows it regardless. The old
    // value spares a goblin that was never magical a needless restore.
    const bool was = _isMagical;
    _isMagical = value;
    auto* shown = dynamic_cast<GoblinView*>(unitView.get());
    if (shown == nullptr) {
        return;
    }
    if (value) {
        shown->swapMagicBody();
    } else if (was) {
        shown->restorePlainBody();
    }
}

}  // namespace game
