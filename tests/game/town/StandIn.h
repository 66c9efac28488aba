#pragma once
// A unit without pictures for the town's factories: a body with hits and a weapon, which dies when its hits are
// gone and does nothing in a frame.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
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
        weaponCooldown = 1000;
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

/// Every follower kind of the town's table fields a stand-in; returns the table as it was.
inline std::map<std::string, TownManager::FollowerKind> standInFollowers() {
    auto saved = TownManager::followerKinds();
    for (const std::string& id : FollowerTypes::all()) {
        TownManager::followerKinds()[id].make = [id](int level) -> std::shared_ptr<BaseUnit> {
            return engine::make<StandIn>(id, UnitTypes::FOLLOWER, level, false);
        };
    }
    return saved;
}

}  // namespace game::test
