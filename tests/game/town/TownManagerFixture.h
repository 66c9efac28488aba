#pragma once
// A bare match on a manual clock with the shipped data and a save slot, whose town fields stand-in units.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StandIn.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/model/ModelFixture.h"
#include "game/model/SaveGameData.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"

namespace game::test {

class TownManagerFixture : public ModelFixture {
protected:
    static constexpr int UNIT = 100;  // px
    static constexpr int WORLD_WIDTH = 4000;
    static constexpr int WORLD_HEIGHT = 2000;

    void SetUp() override {
        ModelFixture::SetUp();
        GameModel::parseXml();
        GameModel::init();
        GameModel::setCurrentSave(std::make_shared<SaveGameData>());
        engine::setClock(clock);
        engine::timers().clear();
        Game::slowFactor = 1;
        Game::fastFactor = 1;
        Game::scale = 1;
        // Fixes the unit at 100 px, so the expected positions in the tests can be written as plain
        // pixels.
        Game::setUnitSize(UNIT);
        savedFollowers = standInFollowers();
        savedEnemies = TownManager::enemyKinds();
        using F = TownManager::EnemyFamily;
        // standInEnemy replaces the whole entry, so each kind is listed with its family, from
        // which standInEnemy also tells who is a boss.
        for (const auto& [kind, family] : std::vector<std::pair<std::string, F>>{{"goblin0", F::Goblin},
                                                                                 {"goblin", F::Goblin},
                                                                                 {"goblin2", F::Goblin},
                                                                                 {"imp", F::Imp},
                                                                                 {"imp2", F::Imp},
                                                                                 {"skeleton", F::Skeleton},
                                                                                 {"skeleton2", F::Skeleton},
                                                                                 {"beholder", F::Beholder},
                                                                                 {"beholder2", F::Beholder},
                                                                                 {"varo", F::Varo},
                                                                                 {"kamikaze", F::Kamikaze},
                                                                                 {"ogre", F::Ogre},
                                                                                 {"fireGolem", F::FireGolem},
                                                                                 {"floaterBoss", F::FloaterBoss},
                                                                                 {"rex", F::Rex}}) {
            standInEnemy(kind, family);
        }
    }

    void TearDown() override {
        WaveManager::destroy();
        // The lists stay allocated after destroy, so this guard asks only whether init ever ran. A
        // test that has already ended the town, such as EachModeTunesItsEnemies, has it destroyed
        // a second time here.
        if (TownManager::followers) {
            TownManager::destroy();
        }
        if (game) {
            game->stop();
            game->destroy();
            game.reset();
        }
        engine::timers().clear();
        engine::releaseRetired();
        TownManager::followerKinds() = savedFollowers;
        TownManager::enemyKinds() = savedEnemies;
        Game::mode = "normal";
        GameModel::match = {};
        // The test's own locals are gone by now and the retired objects are released, so an entity
        // still counted is held by something that outlives the test.
        EXPECT_EQ(Entity::liveCount(), 0U);
        ModelFixture::TearDown();
    }

    /// A match of the mode with the town's lists and playfield but no town built: the town proper needs its
    /// pictures.
    void startMatch(const std::string& mode) {
        game = engine::make<Game>(nullptr, mode);
        GameModel::match.mode = mode;
        // Sized before playfield is asked, because the bounds are measured from the far edges:
        // "normal" comes out 4000 - 310 - 350 = 3340 wide.
        Game::world->body->setSize(WORLD_WIDTH, WORLD_HEIGHT);
        game->start();
        // For "normal" the mode reads "survival" just while init runs, which keeps init from
        // building the town; the real mode is back before the playfield and start.
        Game::mode = mode == "normal" ? "survival" : mode;
        TownManager::init();
        Game::mode = mode;
        TownManager::innerBounds = TownManager::playfield(mode);
        TownManager::start();
    }

    /// Bosses stand in for the four bosses.
    void standInEnemy(const std::string& kind, TownManager::EnemyFamily family) {
        using F = TownManager::EnemyFamily;
        const bool boss = family == F::Ogre || family == F::FireGolem || family == F::FloaterBoss || family == F::Rex;
        // The maker stays in a static table and runs long after this call, so it holds its own
        // copies of kind and boss.
        TownManager::enemyKinds()[kind] = {family, [kind, boss]() -> std::shared_ptr<BaseUnit> {
                                               return engine::make<StandIn>(kind, UnitTypes::ENEMY, 1, boss);
                                           }};
    }

    /// One frame of `ms` on every clock, with the town and the waves run as the match director runs them.
    void frame(double ms = 17) {
        clock->advance(engine::Ms{ms});
        game->tick();
        engine::timers().update(clock->now());
        TownManager::update();
        WaveManager::update();
        // Comes last, so that what the updates retire is let go only when they have all run.
        engine::releaseRetired();
    }

    /// Wall time passing while the match stands still: only the wall timers move.
    void wallOnly(double ms) {
        clock->advance(engine::Ms{ms});
        engine::timers().update(clock->now());
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    // Null until startMatch, and TearDown allows for a test that never calls it.
    std::shared_ptr<Game> game;
    std::map<std::string, TownManager::FollowerKind> savedFollowers;
    std::map<std::string, TownManager::EnemyKind> savedEnemies;
};

}  // namespace game::test
