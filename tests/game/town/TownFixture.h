#pragma once
// A bare match on a manual clock with the shipped data and a save slot, whose town fields stand-in units: bodies
// with hits and a weapon and no pictures, that die when their hits are gone and do nothing in a frame.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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

constexpr int STAND_IN_SIDE = 20;  // px
constexpr int STAND_IN_HITS = 10;
constexpr int STAND_IN_REWARD = 101;

class StandIn final : public BaseUnit {
public:
    StandIn(std::string kind, std::string unitType, int level, bool boss)
        : BaseUnit(std::move(unitType), level), kind(std::move(kind)), boss(boss) {}
    void init() override {
        body = Body::create(this);
        body->setSize(STAND_IN_SIDE);
        health = std::make_shared<Health>(this, STAND_IN_HITS);
        props = std::make_shared<UnitProps>();
        props->type = kind;
        props->reward = STAND_IN_REWARD;
        props->bulletSpeed = 2;
        weapon = engine::make<Weapon>(this, 1000, 1);
        weapon->physicalDamage = 2;
        weapon->bulletRange = 4;
        isBoss = boss;
    }
    void ready() override { Entity::ready(); }
    void showHealthbar(bool) override {}
    void update() override {}
    void render() override {}
    bool isDead() const override { return !health || health->hits() <= 0; }
    bool hitUnit(double physical, Entity* = nullptr, Bullet* = nullptr, bool = false) override {
        return health->hit(physical);
    }

    const std::string kind;
    const bool boss;
};

class TownFixture : public ModelFixture {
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
        Game::setUnitSize(UNIT);
        savedFollowers = TownManager::followerKinds();
        savedEnemies = TownManager::enemyKinds();
        for (const char* kind : {"goblin0", "goblin", "goblin2", "imp", "imp2", "skeleton", "skeleton2", "beholder",
                                 "beholder2", "varo", "kamikaze"}) {
            standInEnemy(kind, false);
        }
        for (const char* kind : {"ogre", "fireGolem", "floaterBoss", "rex"}) {
            standInEnemy(kind, true);
        }
        for (const std::string& id : FollowerTypes::all()) {
            TownManager::followerKinds()[id].make = [id](int level) -> std::shared_ptr<BaseUnit> {
                return engine::make<StandIn>(id, UnitTypes::FOLLOWER, level, false);
            };
        }
    }

    void TearDown() override {
        WaveManager::destroy();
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
        EXPECT_EQ(Entity::liveCount(), 0U);
        ModelFixture::TearDown();
    }

    /// A match of the mode with the town's lists and playfield but no town built: the town proper needs its
    /// pictures.
    void startMatch(const std::string& mode) {
        game = engine::make<Game>(nullptr, mode);
        GameModel::match.mode = mode;
        Game::world->body->setSize(WORLD_WIDTH, WORLD_HEIGHT);
        game->start();
        Game::mode = mode == "normal" ? "survival" : mode;
        TownManager::init();
        Game::mode = mode;
        TownManager::innerBounds = TownManager::playfield(mode);
        TownManager::start();
    }

    void standInEnemy(const std::string& kind, bool boss) {
        TownManager::enemyKinds()[kind].make = [kind, boss]() -> std::shared_ptr<BaseUnit> {
            return engine::make<StandIn>(kind, UnitTypes::ENEMY, 1, boss);
        };
    }

    /// One frame of `ms` on every clock, with the town and the waves run as the match director runs them.
    void frame(double ms = 17) {
        clock->advance(engine::Ms{ms});
        game->tick();
        engine::timers().update(clock->now());
        TownManager::update();
        WaveManager::update();
        engine::releaseRetired();
    }

    /// Wall time passing while the match stands still: only the wall timers move.
    void wallOnly(double ms) {
        clock->advance(engine::Ms{ms});
        engine::timers().update(clock->now());
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<Game> game;
    std::map<std::string, TownManager::FollowerKind> savedFollowers;
    std::map<std::string, TownManager::EnemyKind> savedEnemies;
};

}  // namespace game::test
