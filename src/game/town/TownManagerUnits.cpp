// The town's two unit factories and what they tune per mode, the roof guards and the lanes.

#include <cmath>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Weapon.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/model/UnitProps.h"
#include "game/town/Guilds.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FireGolem.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/bosses/Rex.h"
#include "game/units/enemies/Beholder.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/Kamikaze.h"
#include "game/units/enemies/Skeleton.h"
#include "game/units/enemies/Varo.h"
#include "game/units/followers/Archer.h"
#include "game/units/followers/BlackMage.h"
#include "game/units/followers/Brawler.h"
#include "game/units/followers/Dreadback.h"
#include "game/units/followers/Dwarf.h"
#include "game/units/followers/Engineer.h"
#include "game/units/followers/FollowerGuardState.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/Necromancer.h"
#include "game/units/followers/Ninja.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/followers/StormKnight.h"
#include "game/units/followers/Tank.h"
#include "game/units/followers/Voodoo.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/followers/Wizard.h"
#include "hearth/Delay.h"

namespace game {

namespace {

// Passed to the factory for each kind in survival, in place of the level bought in the shop.
constexpr int SURVIVAL_LEVEL = 6;
constexpr double CAGE_DELAY = 1;  // game ms: the cage shows once the guest stands in the match

// A summoned follower steps out of its guild's door, up to two units to its left.
constexpr double DOOR_SPREAD = 2;    // unit sizes
constexpr double DOOR_STEP = 0.86;   // of the guild's height, where its feet are
constexpr double DOOR_JITTER = 0.1;  // unit sizes up or down

// Roof guards: their reach grows by half, and each stands on its own roof.
constexpr double GUARD_REACH = 1.5;  // of its width
struct RoofPost {
    const std::string& kind;
    TownManager::Guild guild;
    double xShare;
    double yShare;
    double scale;
};

// Lanes enter beyond the world's right edge.
constexpr double REX_ENTRY = 4;       // unit sizes
constexpr double ENTRY_SPREAD = 3;    // unit sizes, for the small enemies
constexpr double TOP_LANE = 0.25;     // unit sizes below the playfield's top
constexpr double MIDDLE_LANE = 0.75;  // unit sizes above the playfield's middle
constexpr double BOTTOM_LANE = 2;     // unit sizes above the playfield's bottom
constexpr double LANE_SPREAD = 1.5;   // unit sizes down, for the small enemies
constexpr int LANE_COUNT = 3;

/// A follower's hits and damage in survival, where every follower fights at the top level.
struct SurvivalTuning {
    // Assigned outright as the follower's hits, whatever it had before, whereas `damage`
    // multiplies the weapon's own value.
    double hits;
    double damage;
};
// A kind without a row gets 2 hits and its damage unchanged. That also covers the empty string
// `tuneForSurvival` passes for a unit without props.
SurvivalTuning survivalTuning(const std::string& kind) {
    static const std::map<std::string, SurvivalTuning> table = {
        {"ninja", {1, 0.9}},   {"squidsworth", {4, 1.5}}, {"archer", {1, 0.65}},
        {"blackMage", {1, 1}}, {"vuzeDariv", {1.05, 1}},
    };
    const auto found = table.find(kind);
    return found == table.end() ? SurvivalTuning{2, 1} : found->second;
}

double u() {
    return Game::unitSize();
}

// Null both without a town and when the town has no such guild, since casting a null pointer gives
// null again. Callers have to rule that out before they use the hall.
GuildHall* guildHall(TownManager::Guild guild) {
    const auto& town = TownManager::buildings;
    if (!town) {
        return nullptr;
    }
    return guild == TownManager::Guild::Mages ? static_cast<GuildHall*>(town->magesGuild.get())
                                              : static_cast<GuildHall*>(town->fightersGuild.get());
}

// Without a running match the unit still exists and stays in whatever list its factory put it in;
// it just enters no match.
void addToMatch(const std::shared_ptr<BaseUnit>& unit) {
    if (Game::game != nullptr) {
        Game::game->addEntity(unit);
    }
}

// Works from the current hits, so several calls on one unit multiply together.
void scaleHits(BaseUnit& unit, double factor) {
    if (unit.health) {
        unit.health->assignHits(unit.health->hits() * factor);
    }
}

void scaleDamage(BaseUnit& unit, double factor) {
    if (unit.weapon) {
        unit.weapon->physicalDamage *= factor;
    }
}

// The product becomes a whole number of milliseconds on each call, so two scalings in a row each
// drop their own fraction.
void scaleCooldown(BaseUnit& unit, double factor) {
    if (unit.weapon) {
        unit.weapon->setCooldownTime(static_cast<int>(engine::toInt(unit.weapon->cooldownTime() * factor)));
    }
}

void setCooldown(BaseUnit& unit, int ms) {
    if (unit.weapon) {
        unit.weapon->setCooldownTime(ms);
    }
}

bool isBossFamily(TownManager::EnemyFamily family) {
    using F = TownManager::EnemyFamily;
    return family == F::Ogre || family == F::FireGolem || family == F::FloaterBoss || family == F::Rex;
}

template <class T>
TownManager::FollowerKind follower() {
    return {[](int level) -> std::shared_ptr<BaseUnit> { return engine::make<T>(level); }};
}

// The level is a template argument, so the factory needs no arguments and one class can serve
// several ids: the three goblin ids are the same class at levels 0, 1 and 2.
template <class T, int LEVEL>
TownManager::EnemyKind enemy(TownManager::EnemyFamily family) {
    return {family, []() -> std::shared_ptr<BaseUnit> { return engine::make<T>(LEVEL); }};
}

}  // namespace

std::map<std::string, TownManager::FollowerKind>& TownManager::followerKinds() {
    // Built on the first call and shared from then on. Callers get the table itself, so an entry
    // they add or replace stays for later matches too.
    static std::map<std::string, FollowerKind> kinds = {
        {FollowerTypes::ARCHER, follower<Archer>()},
        {FollowerTypes::BRAWLER, follower<Brawler>()},
        {FollowerTypes::BLACK_MAGE, follower<BlackMage>()},
        {FollowerTypes::HEALER, follower<Healer>()},
        {FollowerTypes::NINJA, follower<Ninja>()},
        {FollowerTypes::WIZARD, follower<Wizard>()},
        {FollowerTypes::TANK, follower<Tank>()},
        {FollowerTypes::NECROMANCER, follower<Necromancer>()},
        {FollowerTypes::VOODOO, follower<Voodoo>()},
        // The builder and the knight.
        {FollowerTypes::ENGINEER, follower<Engineer>()},
        {FollowerTypes::STORM_KNIGHT, follower<StormKnight>()},
        {FollowerTypes::DWARF, follower<Dwarf>()},
        {FollowerTypes::VUZE_DARIV, follower<VuzeDariv>()},
        {FollowerTypes::DREAD_BACK, follower<Dreadback>()},
        {FollowerTypes::SQUIDSWORTH, follower<Squidsworth>()},
    };
    return kinds;
}

TownManager::Guild TownManager::guildOf(const std::string& kind) {
    static const std::set<std::string> mages = {FollowerTypes::BLACK_MAGE,  FollowerTypes::HEALER,
                                                FollowerTypes::WIZARD,      FollowerTypes::TANK,
                                                FollowerTypes::NECROMANCER, FollowerTypes::VOODOO};
    // Anything outside the set counts as a fighter, even an id that no table knows, so this is no
    // test of whether a kind exists.
    return mages.contains(kind) ? Guild::Mages : Guild::Fighters;
}

std::map<std::string, TownManager::EnemyKind>& TownManager::enemyKinds() {
    using F = EnemyFamily;
    static std::map<std::string, EnemyKind> kinds = {
        {EnemyTypes::GOBLIN0, enemy<Goblin, 0>(F::Goblin)},
        {EnemyTypes::GOBLIN, enemy<Goblin, 1>(F::Goblin)},
        {EnemyTypes::GOBLIN2, enemy<Goblin, 2>(F::Goblin)},
        {EnemyTypes::IMP, enemy<Imp, 1>(F::Imp)},
        {EnemyTypes::IMP2, enemy<Imp, 2>(F::Imp)},
        {EnemyTypes::SKELETON, enemy<Skeleton, 1>(F::Skeleton)},
        {EnemyTypes::SKELETON2, enemy<Skeleton, 2>(F::Skeleton)},
        {EnemyTypes::BEHOLDER, enemy<Beholder, 1>(F::Beholder)},
        {EnemyTypes::BEHOLDER2, enemy<Beholder, 2>(F::Beholder)},
        {EnemyTypes::VARO, enemy<Varo, 1>(F::Varo)},
        {EnemyTypes::KAMIKAZE, enemy<Kamikaze, 1>(F::Kamikaze)},
        {EnemyTypes::OGRE, enemy<Ogre, 1>(F::Ogre)},
        // The noon, evening and night bosses.
        {EnemyTypes::FIRE_GOLEM, enemy<FireGolem, 1>(F::FireGolem)},
        {EnemyTypes::FLOATER_BOSS,
         {F::FloaterBoss, []() -> std::shared_ptr<BaseUnit> { return engine::make<FloaterBoss>(); }}},
        {EnemyTypes::REX, enemy<Rex, 1>(F::Rex)},
    };
    return kinds;
}

// Makes the unit, gives it its targets, places it, tunes it, and only then adds it to the match
// and announces it. Listeners of `unitAdded` therefore meet a follower that is already placed and
// tuned. An unknown kind throws before any list is touched.
std::shared_ptr<BaseUnit> TownManager::addFollower(const std::string& type, bool guardDuty) {
    const auto found = followerKinds().find(type);
    if (found == followerKinds().end() || !found->second.make) {
        throw engine::Error("No unit found for this type: " + type);
    }
    const bool survival = Game::mode == GameMode::SURVIVAL;
    const auto shopItem = GameModel::getShopItemByFollower(type);
    // Survival overrules the shop, and a kind the shop doesn't sell starts at 1. A kind bought up
    // to level 3 is made at 3 in the campaign but at 6 in survival.
    const int level = survival ? SURVIVAL_LEVEL : shopItem ? shopItem->currentLevel : 1;
    std::shared_ptr<BaseUnit> unit = found->second.make(level);
    unit->targets = enemies;
    if (guardDuty) {
        // A guard gets targets but no group, no place in `followers` and no step through the guild
        // door, so it gets no experience level from the guild either.
        unit->changeState<FollowerGuardState>();
    } else {
        followers->push_back(unit);
        unit->group = followers;
        // Both guilds must stand, whichever one the kind belongs to, because `comeOutOfGuild` uses
        // the hall without a null check. Otherwise the follower stays where its constructor put
        // it.
        if (buildings && buildings->magesGuild && buildings->fightersGuild) {
            comeOutOfGuild(*unit, guildOf(type));
        }
    }
    // Has to follow `comeOutOfGuild`: both set the experience level, and in survival the 0 set
    // here must be the one that stays.
    if (survival) {
        tuneForSurvival(*unit);
    }
    if (GameModel::isUnitCaged(unit->props ? unit->props->type : type)) {
        // Held weakly so that the waiting call doesn't keep a follower alive; one that is gone by
        // then is skipped. The call belongs to the match's scope rather than to the unit.
        const std::weak_ptr<BaseUnit> caged = unit;
        hearth::Delay::call(
            scope(),
            [caged] {
                const auto guest = caged.lock();
                if (guest && guest->unitView) {
                    guest->unitView->lockCage(true);
                }
            },
            CAGE_DELAY);
    }
    addToMatch(unit);
    unitAdded.dispatch(unit);
    return unit;
}

void TownManager::comeOutOfGuild(BaseUnit& unit, Guild guild) {
    GuildHall* hall = guildHall(guild);
    hall->openDoor();
    const Body& door = *hall->body;
    const double x = door.width * 0.5 - u() * engine::random().next() * DOOR_SPREAD;
    // Sets the feet on the step by taking the unit's own height off. With a hall at y 100 that is
    // 200 high and a unit 40 high, the top lands at 100 + 172 - 40 = 232 and the feet at 272, give
    // or take a tenth of a unit size.
    const double y = door.y + DOOR_STEP * door.height - unit.body->height +
                     engine::random().between(-DOOR_JITTER, DOOR_JITTER) * u();
    unit.body->position(x, y);
    if (unit.experience) {
        // These levels are read from the shop by `postRoofGuards`, so that must have run in this
        // match before the first follower is summoned.
        unit.experience->setLevel(guild == Guild::Mages ? townCollegeLevel : townBarracksLevel);
    }
}

void TownManager::tuneForSurvival(BaseUnit& follower) {
    const SurvivalTuning tuning = survivalTuning(follower.props ? follower.props->type : std::string());
    if (follower.health) {
        follower.health->assignHits(tuning.hits);
    }
    scaleDamage(follower, tuning.damage);
    // The survival archer looses arrows as fast as it can draw.
    if (follower.props && follower.props->type == "archer") {
        follower.weaponCooldown = 0;
    }
    if (follower.experience) {
        follower.experience->setLevel(0);
    }
    follower.isBackRow = true;
}

// The enemy joins the list and the match before it has a lane, so the caller should place it at
// once, for example with `positionEnemyByLane`.
std::shared_ptr<BaseUnit> TownManager::addEnemy(const std::string& type) {
    const auto found = enemyKinds().find(type);
    if (found == enemyKinds().end() || !found->second.make) {
        throw engine::Error("No unit found for this type: " + type);
    }
    std::shared_ptr<BaseUnit> unit = found->second.make();
    unit->targets = allTargets;
    unit->group = enemies;
    enemies->push_back(unit);
    addToMatch(unit);
    // Sent before `tuneEnemy`, so a listener reads the values the enemy's class gave it, and
    // whatever it changes there is still scaled afterwards.
    unitAdded.dispatch(unit);
    tuneEnemy(*unit, found->second.family, type);
    return unit;
}

// The two desktop factors apply in every mode; after them at most one of the insane, survival and
// endless branches runs. Insane is tested first, so an insane game never gets the survival or
// endless tuning.
void TownManager::tuneEnemy(BaseUnit& enemy, EnemyFamily family, const std::string& type) {
    using F = EnemyFamily;
    if (enemy.props) {
        enemy.props->bulletSpeed *= UnitProps::desktopBulletBoost;
    }
    scaleCooldown(enemy, 1.0 / UnitProps::desktopCooldownBoost);
    if (GameModel::isGameInsane()) {
        if (family == F::Goblin || family == F::Beholder) {
            if (enemy.props) {
                enemy.props->bulletSpeed *= 1.2;
            }
            scaleDamage(enemy, 1.5);
            scaleCooldown(enemy, 0.3);
        } else if (family == F::Skeleton || family == F::Kamikaze) {
            scaleHits(enemy, 1.1);
        } else if (family == F::Varo) {
            scaleHits(enemy, 1.2);
            if (enemy.props) {
                enemy.props->walkSpeed *= 1.5;
                enemy.props->runSpeed *= 1.35;
            }
        } else if (family == F::FloaterBoss) {
            scaleHits(enemy, 1.35);
        }
        // Applies to every family on top of the branches above. A goblin or beholder with damage 2
        // goes to 3 and then to 4.5, while an imp with damage 2 ends at 3.
        scaleDamage(enemy, 1.5);
    } else if (Game::mode == GameMode::SURVIVAL) {
        if (enemy.weapon) {
            // Levels all weapons to the same damage instead of scaling them, so the enemy's own
            // strength no longer counts here.
            enemy.weapon->physicalDamage = 1;
        }
        if (enemy.props) {
            enemy.props->runSpeed *= 4;
        }
        // Either sign is enough: the flag on the unit or its family in the table.
        const bool boss = enemy.isBoss || isBossFamily(family);
        if (family != F::Skeleton && !boss) {
            if (enemy.weapon) {
                enemy.weapon->bulletRange *= 1.5;
            }
            if (enemy.props) {
                enemy.props->bulletSpeed *= 1.25;
            }
        }
        if (family == F::FireGolem) {
            scaleHits(enemy, 0.35);
        }
        if (boss && enemy.props) {
            // Cut to two fifths as a whole number: a reward of 50 becomes 20.
            enemy.props->reward = static_cast<int>(engine::toInt(enemy.props->reward * 0.4));
        }
        enemy.ignoreBounds = true;
    } else if (Game::mode == GameMode::ENDLESS) {
        // Chosen by id, not by family, so only the second goblin, the second imp and the first
        // beholder have a branch of their own. The second beholder and the bosses take the last
        // one.
        if (type == EnemyTypes::GOBLIN2) {
            if (enemy.props) {
                enemy.props->bulletSpeed *= 0.9;
            }
            enemy.scale(0.9);
            // Replaces the cooldown outright, so the desktop factor applied at the top has no
            // effect on it. The same goes for the other fixed cooldowns in this branch.
            setCooldown(enemy, 2500);
        } else if (type == EnemyTypes::IMP2) {
            if (enemy.props) {
                enemy.props->bulletSpeed *= 2.5;
            }
            enemy.scale(0.75);
            setCooldown(enemy, 1500);
        } else if (type == EnemyTypes::BEHOLDER) {
            setCooldown(enemy, 2000);
        } else {
            enemy.scale(0.95);
            if (enemy.props) {
                enemy.props->bulletSpeed *= 1.25;
            }
            setCooldown(enemy, 1500);
        }
        if (enemy.weapon) {
            enemy.weapon->bulletRange *= 5;
        }
    }
}

void TownManager::postRoofGuards() {
    const auto college = GameModel::getShopItem(ShopItemType::TOWN_COLLEGE);
    const auto barracks = GameModel::getShopItem(ShopItemType::TOWN_BARRACKS);
    // Stored even when no guard is posted, because `comeOutOfGuild` gives them to later followers
    // as their first experience level. A building missing from the shop counts as 0.
    townCollegeLevel = college ? college->currentLevel : 0;
    townBarracksLevel = barracks ? barracks->currentLevel : 0;
    if (college && townCollegeLevel == college->numLevels) {
        postRoofGuard("blackMage", 0.35, 0.25, 1.2);
    }
    if (barracks && townBarracksLevel == barracks->numLevels) {
        postRoofGuard("archer", 0.45, 0.05, 1);
    }
}

void TownManager::postRoofGuard(const std::string& kind, double xShare, double yShare, double scale) {
    if (!followerKinds().contains(kind)) {
        return;
    }
    GuildHall* hall = guildHall(guildOf(kind));
    // Tested before the guard is made, since `addFollower` would already have put it into the
    // match and announced it.
    if (hall == nullptr) {
        return;
    }
    const std::shared_ptr<BaseUnit> guard = addFollower(kind, true);
    guard->showHealthbar(false);
    if (guard->view) {
        guard->view->setFaceRight(true);
        guard->view->setScale(Game::scale * scale);
    }
    // The weapon's reach comes from the body: a guard 40 wide gets a weapon body of 60.
    guard->sizeWeaponBody(guard->body->width * GUARD_REACH);
    const Body& roof = *hall->body;
    // The shares count from the hall's top left corner: a share of 0.35 on a hall at x 100 that is
    // 200 wide gives x 170.
    guard->body->position(roof.x + xShare * roof.width, roof.y + yShare * roof.height);
    auto* match = dynamic_cast<RiffwardenGame*>(Game::game);
    if (match != nullptr && match->townLayerTop && guard->view && guard->view->sprite) {
        match->townLayerTop->addChild(guard->view->sprite);
    }
}

// Lanes are 0 at the top, 1 in the middle and 2 at the bottom. Any other number except -1 leaves
// the enemy's height as it was, apart from the random shift for small ones.
void TownManager::positionEnemyByLane(BaseUnit& enemy, double lane) {
    if (!engine::isSet(lane) || lane == -1) {
        lane = engine::random().nextInt(LANE_COUNT);
    }
    const bool rex = enemy.props && enemy.props->type == EnemyTypes::REX;
    double x = Game::world ? Game::world->body->width : 0;
    // The rider starts a fixed four unit sizes out, other bosses exactly at the edge, and small
    // enemies anywhere up to three unit sizes beyond it, so a wave doesn't arrive in one column.
    if (rex) {
        x += REX_ENTRY * u();
    } else if (!enemy.isBoss) {
        x += ENTRY_SPREAD * u() * engine::random().next();
    }
    double y = enemy.body->y;
    // With a playfield from y 100 to 500 and a unit size of 40, the lanes lie at 110, 270 and 420.
    if (lane == 0) {
        y = minY() + TOP_LANE * u();
    } else if (lane == 1) {
        y = minY() + (maxY() - minY()) * 0.5 - MIDDLE_LANE * u();
    } else if (lane == 2) {
        y = maxY() - BOTTOM_LANE * u();
    }
    if (!enemy.isBoss && !rex) {
        // Only ever shifts downwards. The bottom lane leaves two unit sizes and the shift takes
        // less than one and a half, so the enemy's top stays above the playfield's bottom.
        y += u() * engine::random().next() * LANE_SPREAD;
    }
    enemy.body->position(x, y);
}

void TownManager::killEnemies() {
    // A copy, because a death may change `enemies` during the walk; its shared pointers also keep
    // each unit alive until the loop is done. The walk goes from the newest to the oldest.
    const EntityList snapshot = *enemies;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        auto* enemy = dynamic_cast<BaseUnit*>(it->get());
        if (enemy == nullptr || (enemy->props && enemy->props->type == EnemyTypes::REX)) {
            continue;
        }
        try {
            enemy->die();
        } catch (const std::exception&) {
            // One unit's fall must not spare the others.
        }
    }
}

}  // namespace game
