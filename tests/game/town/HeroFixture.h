#pragma once
// The town's fixture with a bare hero standing in the campaign's playfield: a body, hits, a state machine and
// unit data, but no view or clip, so that pickups and chests can find him, fly to him and pay him.

#include <memory>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/StateMachine.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/WaveStats.h"
#include "game/town/Ground.h"
#include "game/town/PicturesFixture.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"

namespace game::test {

class HeroTest : public PicturesTest {
protected:
    static constexpr int HERO_HITS = 10;

    void SetUp() override {
        PicturesTest::SetUp();
        hero = std::make_shared<Player>();
        hero->body = Body::create(hero.get());
        hero->body->setSize(UNIT, UNIT);
        hero->health = std::make_shared<Health>(hero.get(), HERO_HITS);
        hero->state = std::make_shared<StateMachine>();
        hero->props = std::make_shared<UnitProps>();
        hero->attractRange = 2;
        GameModel::waveStats = std::make_shared<WaveStats>();
        // Survival builds no town, so the test lays out its own field.
        Game::mode = "survival";
        Ground::init();
        TownManager::init(hero);
        Game::mode = "normal";
        TownManager::innerBounds = {0, 0, 20 * UNIT, 10 * UNIT};
    }

    void TearDown() override {
        TownManager::destroy();
        Ground::destroy();
        hero->releaseReferences();
        hero.reset();
        GameModel::waveStats.reset();
        PicturesTest::TearDown();
    }

    /// Puts the hero's middle at (x, y).
    void standAt(double x, double y) { hero->body->position(x - UNIT / 2.0, y - UNIT / 2.0); }

    int gold() const { return GameModel::waveStats->goldCollected; }

    std::shared_ptr<Player> hero;
};

}  // namespace game::test
