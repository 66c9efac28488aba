/*
 * Spawns enemies and followers through TownManager and raises the upgrades of shop items and of
 * the hero. Enemies are added within the call, while followers wait on timers owned by the match,
 * so gimmeUnits returns with them still to come. The big battle is put together from the other
 * methods and begins with the hero's upgrades, whose error without a match stops it before an
 * enemy is added.
 */
#include "game/modes/DemoMode.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/GameModel.h"
#include "game/model/ShopItemData.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"

namespace game {

namespace {

constexpr int MIDDLE_LANE = 1;
// Beside the hero, in units: the attackers of `fountainAttack` stand 6 steps right and 2, 4 or 6 steps down, a step
// being half a unit or a little more.
constexpr double ATTACK_STEP = 0.5;
constexpr double ATTACK_STEP_SPREAD = 0.5;
constexpr int ATTACK_DX = 6;
constexpr int ATTACK_DY[] = {2, 4, 6};
constexpr double NEAR_HERO = 4;  // units: enemies placed beside the hero land 1 to 3 of these right of him

constexpr int ARMAGEDDON_GOBLINS = 3;
constexpr int ARMAGEDDON_OTHERS = 5;
constexpr int ARMAGEDDON_FOLLOWERS = 3;

int u() {
    return Game::unitSize();
}

}  // namespace

void DemoMode::fountainAttack() {
    const char* const attackers[] = {"goblin", "goblin", "imp"};
    for (int i = 0; i < 3; ++i) {
        // With a unit of 100 the step d is 50 to 99, so an attacker lands 300 to 594 right of the
        // hero and the first one 100 to 198 below him. Each attacker draws his own step.
        const int d = engine::toInt32(ATTACK_STEP * u() + u() * engine::random().next() * ATTACK_STEP_SPREAD);
        const auto enemy = TownManager::addEnemy(attackers[i]);
        TownManager::positionAtPlayer(*enemy, ATTACK_DX * d, ATTACK_DY[i] * d);
    }
}

void DemoMode::upgradeUnits(const std::vector<std::string>& types, int level) {
    // The level is assigned, not added, so a call can lower an upgrade as well as raise it. A type
    // that no item carries is passed over in silence.
    for (const auto& item : GameModel::unitShopItems) {
        if (std::find(types.begin(), types.end(), item->followerType) != types.end()) {
            item->currentLevel = level;
        }
    }
}

void DemoMode::gimmeUnits(const std::vector<std::string>& types, int count) {
    Game* match = Game::game;
    if (match == nullptr) {
        throw engine::Error("[DemoMode] Followers need a running match");
    }
    for (const auto& type : types) {
        for (int i = 0; i < count; ++i) {
            const engine::Ms wait{engine::random().nextInt(FOLLOWER_SPREAD_MS)};
            // The match owns the wait, so a match torn down takes its late followers with it; one that has merely
            // ended, or been replaced, lets them go too.
            engine::after(match, wait, [match, type] {
                // The pointer comparison has to come first: match is followed only once it is
                // known to be the current game.
                if (Game::game != match || match->isDestroyed() || match->isEnding || !TownManager::followers) {
                    engine::log("[DemoMode] A {} comes too late: its match has ended", type);
                    return;
                }
                // An error is caught here because it would otherwise leave through the timer's
                // callback, far from the caller of gimmeUnits.
                try {
                    TownManager::addFollower(type);
                } catch (const engine::Error& error) {
                    engine::log("[DemoMode] {}", error.what());
                }
            });
        }
    }
}

void DemoMode::gimmeEnemies(const std::vector<std::string>& types, int count, bool positionAtPlayer) {
    for (const auto& type : types) {
        for (int i = 0; i < count; ++i) {
            const auto enemy = TownManager::addEnemy(type);
            TownManager::positionEnemyByLane(*enemy, MIDDLE_LANE);
            if (positionAtPlayer) {
                // With a unit of 100, d is 400: the enemy lands 400 to 1199 right of the hero and
                // from 400 above to 399 below him. This replaces the lane position set just
                // before.
                const int d = engine::toInt32(NEAR_HERO * u());
                TownManager::positionAtPlayer(*enemy, engine::toInt32(d + engine::random().next() * 2 * d),
                                              engine::toInt32(-d + engine::random().next() * 2 * d));
            }
        }
    }
}

void DemoMode::upgradePlayer() {
    RiffwardenGame* match = RiffwardenGame::current();
    if (match == nullptr || !match->player) {
        throw engine::Error("[DemoMode] The hero's upgrades need a running match");
    }
    match->player->demoUpgrades();
}

void DemoMode::armaggedon() {
    upgradePlayer();
    // Three kinds of 3 make 9 and six kinds of 5 make 30, which is the 39 enemies; the twelve
    // names below, 3 of each, make the 36 followers.
    gimmeEnemies({"goblin0", "goblin", "goblin2"}, ARMAGEDDON_GOBLINS);
    gimmeEnemies({"imp", "imp2", "beholder", "beholder2", "varo", "kamikaze"}, ARMAGEDDON_OTHERS);
    if (GameModel::enableIndieUnits) {
        // The meat stack stands twice.
        gimmeUnits({"stormKnight", "archer", "blackMage", "dwarf", "engineer", "healer", "vuzeDariv", "tank",
                    "vuzeDariv", "dreadBack", "voodoo", "wizard"},
                   ARMAGEDDON_FOLLOWERS);
    }
}

}  // namespace game
