#pragma once
// Units in a bare match: a unit of any kind with plain stats and a square stand-in view, inside a town whose
// playfield covers the world, with the model's combo and match statistics fresh.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/MatchFixture.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/model/WaveStats.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"

namespace game::test {

constexpr double PLAYFIELD = 100000;  // px each way from the origin

/// Stats that a test sets before the unit is built.
struct Stats {
    std::string id = "testUnit";
    double hits = 10;
    double damage = 2;
    double attackRange = 1;  // unit sizes
    double attackCooldown = 500;
};

/// A unit of the given kind, drawn by a plain square view, with the protected parts open to the test.
class TestUnit : public BaseUnit {
public:
    explicit TestUnit(std::string type, Stats stats = {}) : BaseUnit(std::move(type)), stats(std::move(stats)) {}

    void init() override {
        props = std::make_shared<UnitProps>();
        props->type = stats.id;
        props->healthUpgrades = std::vector<double>{stats.hits};
        props->damageUpgrades = std::vector<double>{stats.damage};
        props->attackRange = stats.attackRange;
        props->sightRange = stats.attackRange * 1.5;
        props->attackCooldown = stats.attackCooldown;
        create(&viewOf<SquareView>);
    }

    using BaseUnit::dx;
    using BaseUnit::dy;
    using BaseUnit::hitPoint;
    using BaseUnit::lastBloodSpurt;
    using BaseUnit::lastCritFloaty;

    Stats stats;
};

class UnitTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        TownManager::innerBounds = {-PLAYFIELD, -PLAYFIELD, 2 * PLAYFIELD, 2 * PLAYFIELD};
        GameModel::setKillCombo(0);
        GameModel::waveStats = std::make_shared<WaveStats>();
        Player::attackBoost = 1;
        Player::defenceBoost = 1;
        Player::speedBoost = 1;
        Player::setIsInvincible(false);
        Game::time = 0;
    }

    void TearDown() override {
        TownManager::innerBounds = {};
        GameModel::waveStats.reset();
        Game::mode = "normal";
        MatchTest::TearDown();
    }

    /// A unit of the kind, in the match, at (x, 0).
    template <class U = TestUnit>
    std::shared_ptr<U> addUnit(const std::string& type, double x = 0, Stats stats = {}) {
        auto unit = engine::make<U>(type, std::move(stats));
        unit->body->x = x;
        unit->isSpawning = false;
        game->addEntity(unit);
        return unit;
    }
};

}  // namespace game::test
