#pragma once
// A match with the game's art, a hero, and the town as enemies and followers read it: a playfield 20 by 10 unit
// sizes, the enemies' and the party's lists, everyone's target list, and in the campaign a fountain at the
// world's left edge. The camera sees the whole playfield. Units are made by their kinds and handed the hero.

#include <memory>
#include <string>
#include <vector>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/model/DataFiles.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/ModelFixture.h"
#include "game/model/UnitProps.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/ArtFixture.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"

namespace game::test {

class FoesFixture : public ArtFixture {
protected:
    static constexpr int FIELD_WIDTH = 2000;   // px: 20 unit sizes
    static constexpr int FIELD_HEIGHT = 1000;  // px
    static constexpr double FOUNTAIN_HITS = 1000;
    static constexpr double HERO_HITS = 100;

    void SetUp() override {
        ArtFixture::SetUp();
        DataFiles::setFolder(shippedData());
        UnitProps::parseXml();
        GameModel::ceaseFire = false;
        TownManager::innerBounds = {0, 0, FIELD_WIDTH, FIELD_HEIGHT};
        TownManager::enemies = std::make_shared<EntityList>();
        TownManager::followers = std::make_shared<EntityList>();
        TownManager::zombies = std::make_shared<EntityList>();
        TownManager::turrets = std::make_shared<EntityList>();
        TownManager::allTargets = std::make_shared<EntityList>();
        Camera::viewPort = {0, 0, FIELD_WIDTH, FIELD_HEIGHT};
        TownManager::buildings = std::make_shared<TownBuildings>(FIELD_WIDTH, FIELD_HEIGHT, true, TownLayers{});
        fountain = engine::make<Fountain>();
        fountain->health->assignHits(FOUNTAIN_HITS);
        fountain->body->position(-35, 400);
        TownManager::buildings->townCenter = fountain;
        game->addEntity(fountain);
        hero = engine::make<Player>(false);
        hero->health->assignHits(HERO_HITS);
        hero->isSpawning = false;
        hero->body->position(1000, 500);
        // The enemies try the fountain first, then the hero.
        TownManager::allTargets->push_back(hero);
        TownManager::allTargets->push_back(fountain);
    }

    void TearDown() override {
        GameModel::ceaseFire = false;
        Game::mode = GameMode::NORMAL;
        if (TownManager::buildings) {
            TownManager::buildings->destroy();
        }
        TownManager::buildings.reset();
        for (auto* list : {&TownManager::enemies, &TownManager::followers, &TownManager::zombies, &TownManager::turrets,
                           &TownManager::allTargets}) {
            list->reset();
        }
        Camera::viewPort = {};
        hero->destroy();
        hero.reset();
        fountain.reset();
        ArtFixture::TearDown();
    }

    /// A unit of the kind in the match, with the hero and the town's lists; placed with its top-left at (x, y).
    template <class Kind>
    std::shared_ptr<Kind> add(int level, double x, double y) {
        return place(engine::make<Kind>(level), x, y);
    }
    /// A unit already made, put in the match as `add` puts one.
    template <class Kind>
    std::shared_ptr<Kind> place(std::shared_ptr<Kind> unit, double x, double y) {
        unit->setPlayer(hero);
        unit->body->position(x, y);
        if (unit->type == "enemy") {
            unit->targets = TownManager::allTargets;
            unit->group = TownManager::enemies;
            TownManager::enemies->push_back(unit);
        } else {
            unit->targets = TownManager::enemies;
            unit->group = TownManager::followers;
            TownManager::followers->push_back(unit);
        }
        if (unit->weapon) {
            unit->weapon->targets = unit->targets;
        }
        game->addEntity(unit);
        return unit;
    }

    template <class S>
    static bool in(const BaseUnit& unit) {
        return unit.state && unit.state->isCurrent(stateClass<S>());
    }
    template <class S>
    static S& stateOf(const BaseUnit& unit) {
        return dynamic_cast<S&>(*unit.state->lookup(typeid(S)));
    }

    std::shared_ptr<Player> hero;
    std::shared_ptr<Fountain> fountain;
};

}  // namespace game::test
