/*
 * Gives scripts the `party` commands, which wound, free and move party members, and the fields
 * that report on the running match. The fields are lambdas that look the match up each time they
 * are read, so they can be registered before any match exists. Most of them hand a test to
 * countInMatch; the others pick out one unit or read a value directly. The forms of `party` share
 * one name: each returns false for arguments of another form, so that the registry tries the next,
 * and throws Failure when the form fits but cannot be carried out.
 */
#include "PartyCommands.h"

#include <charconv>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Dreadback.h"
#include "game/units/followers/Dwarf.h"
#include "game/units/followers/DwarfCrushState.h"
#include "game/units/followers/FollowerGuardState.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/followers/SquidsworthSwingState.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/followers/VuzeDarivBlood.h"
#include "game/units/hero/Player.h"

namespace playtest {

namespace {

/// Counts the match's live entities that `counts` accepts; null without a match.
template <class Counts>
nlohmann::json countInMatch(Counts counts) {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr) {
        return nullptr;
    }
    int found = 0;
    for (const auto& entity : match->entities()) {
        // The list can hold empty pointers and entities already destroyed; both are passed over
        // before `counts` gets a reference. A match with nothing to count therefore gives 0, which
        // a script can tell from the null of no match.
        if (entity && !entity->isDestroyed() && counts(*entity)) {
            ++found;
        }
    }
    return found;
}

// Takes null as well, since a dynamic_cast of a null pointer is null: a shot without an owner is
// simply of no kind. The result is a reference, so the fallback is static in order to outlive the
// call.
const std::string& kindOf(const game::Entity* entity) {
    static const std::string none;
    const auto* unit = dynamic_cast<const game::BaseUnit*>(entity);
    return unit != nullptr && unit->props ? unit->props->type : none;
}

/// The followers of that kind still standing.
std::vector<std::shared_ptr<game::BaseUnit>> followersOf(const std::string& kind) {
    std::vector<std::shared_ptr<game::BaseUnit>> found;
    // The follower list is reached through TownManager and not through the match, so a running
    // match is asked for separately.
    if (game::RiffwardenGame::current() == nullptr || !game::TownManager::followers) {
        return found;
    }
    for (const auto& entity : *game::TownManager::followers) {
        auto unit = std::dynamic_pointer_cast<game::BaseUnit>(entity);
        if (unit && kindOf(unit.get()) == kind && !unit->isDead()) {
            // The copied shared_ptr keeps the unit alive for the caller, who can then hit or move
            // it without walking the game's own list.
            found.push_back(unit);
        }
    }
    return found;
}

/// `party hurt N KIND` wounds only the followers of that kind; `party free KIND` frees a caged guest for good, as
/// reaching it in play does; `party beside KIND` puts the first of that kind just beside the nearest enemy. The
/// dwarves that hold a charge (`dwarfCharged`) or smash (`smashing`); the meat stacks that bleed (`bleeding`) or show
/// their near-death heads (`meatHurt`), their drops of blood (`bloodDrops`); the hero's pace (`pace`).
void addDwarfAndMeatStackCommands(Registry& registry) {
    registry.addCommand("party", [](const Args& args) {
        // `party hurt 2 tank` arrives as "hurt", "2", "tank". The count of three keeps this form
        // apart from `party hurt N`, which addPartyCommands registers.
        if (args.size() != 3 || args[0] != "hurt") {
            return false;
        }
        double hits = 0;
        const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), hits);
        // The whole word must be a number above zero: "0.5" passes, while "2x" stops short of its
        // end and "0" or "-1" fails the last test.
        if (error != std::errc() || end != args[1].data() + args[1].size() || hits <= 0) {
            throw Failure("party hurt: not a number of hits: " + args[1]);
        }
        const auto hurt = followersOf(args[2]);
        // A misspelt kind ends up here as well, so the script stops instead of going on with
        // nobody wounded.
        if (hurt.empty()) {
            throw Failure("party hurt: no " + args[2] + " stands in the party");
        }
        for (const auto& unit : hurt) {
            if (unit->health) {
                unit->health->hit(hits);
            }
        }
        return true;
    });
    registry.addCommand("party", [](const Args& args) {
        if (args.size() != 2 || args[0] != "free") {
            return false;
        }
        // The name is checked against the shop's items before anything is unlocked, so an unknown
        // one changes nothing.
        if (!game::GameModel::getShopItemByFollower(args[1])) {
            throw Failure("party free: no follower is called " + args[1]);
        }
        game::GameModel::unlockSpecialUnit(args[1], 1);
        return true;
    });
    registry.addCommand("party", [](const Args& args) {
        if (args.size() != 2 || args[0] != "beside") {
            return false;
        }
        const auto kind = followersOf(args[1]);
        if (kind.empty() || !game::TownManager::enemies) {
            throw Failure("party beside: no " + args[1] + " stands in the party");
        }
        const game::Body& own = *kind.front()->body;
        std::shared_ptr<game::Entity> nearest;
        for (const auto& enemy : *game::TownManager::enemies) {
            // `nearest` is only ever set to an enemy that has a body, which is why its body can be
            // read without a test in the comparison. The first such enemy is taken whatever its
            // distance, and of two equally near the earlier stays.
            if (enemy && !enemy->isDead() && enemy->body &&
                (!nearest || own.distanceTo(*enemy->body) < own.distanceTo(*nearest->body))) {
                nearest = enemy;
            }
        }
        if (!nearest) {
            throw Failure("party beside: no enemy stands in the town");
        }
        const game::Body& foe = *nearest->body;
        // The half sizes turn the middle that is wanted into the corner to set. With a unit size
        // of 100, a foe's middle at x 500 and an own half width of 40, x is 500 - 30 - 40 = 430,
        // which puts the follower's middle at 470, 30 short of the foe's and in the same row.
        kind.front()->body->position(foe.midX() - 0.3 * game::Game::unitSize() - own.halfWidth,
                                     foe.midY() - own.halfHeight);
        return true;
    });
    registry.addField("dwarfCharged", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* dwarf = dynamic_cast<const game::Dwarf*>(&entity);
            return dwarf != nullptr && dwarf->smashEnabled();
        });
    });
    registry.addField("smashing", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* dwarf = dynamic_cast<const game::Dwarf*>(&entity);
            // The state machine is tested for null before it is asked, as in the other fields that
            // read a state.
            return dwarf != nullptr && dwarf->state &&
                   dwarf->state->isCurrent(game::stateClass<game::DwarfCrushState>());
        });
    });
    registry.addField("bleeding", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* meat = dynamic_cast<const game::VuzeDariv*>(&entity);
            // countInMatch leaves out destroyed entities but not dead ones, so a unit that has
            // died and is still in the list is excluded here.
            return meat != nullptr && !meat->isDead() && meat->isBleeding();
        });
    });
    registry.addField("meatHurt", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* meat = dynamic_cast<const game::VuzeDariv*>(&entity);
            return meat != nullptr && !meat->isDead() && meat->isDamaged();
        });
    });
    registry.addField("bloodDrops", [] {
        return countInMatch(
            [](const game::Entity& entity) { return dynamic_cast<const game::VuzeDarivBlood*>(&entity) != nullptr; });
    });
    registry.addField("pace", []() -> nlohmann::json {
        // speedBoost is static and can be read at any time, so the match is checked to give null
        // outside one. The number is wrapped in json because the two arms of the conditional need
        // a common type.
        return game::RiffwardenGame::current() != nullptr ? nlohmann::json(game::Player::speedBoost) : nullptr;
    });
}

/// The first live unit of the match of that class; none without a match or such a unit.
template <class Kind>
const Kind* firstInMatch() {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr) {
        return nullptr;
    }
    for (const auto& entity : match->entities()) {
        // An empty entry casts to null and is skipped by the next test. The pointer returned is
        // owned by the match, so callers use it at once and do not keep it.
        const auto* unit = dynamic_cast<const Kind*>(entity.get());
        if (unit != nullptr && !unit->isDestroyed() && !unit->isDead()) {
            return unit;
        }
    }
    return nullptr;
}

/// The first unit still locked in its cage.
const game::BaseUnit* caged() {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr) {
        return nullptr;
    }
    for (const auto& entity : match->entities()) {
        const auto* unit = dynamic_cast<const game::BaseUnit*>(entity.get());
        // Here a unit is chosen by its view's lock alone, with no test for death as in
        // firstInMatch. With several cages the first in the match's list is taken, so cageDx and
        // cageDy speak of the same guest while that list and the locks stay as they are.
        if (unit != nullptr && !unit->isDestroyed() && unit->unitView && unit->unitView->isCageLocked) {
            return unit;
        }
    }
    return nullptr;
}

}  // namespace

void addPartyCommands(Driver& driver) {
    Registry& registry = driver.registry();
    // `party hurt N`: the hero and every follower lose N hits at once, as if from nowhere (for the healer).
    registry.addCommand("party", [](const Args& args) {
        // Exactly two arguments, so a line that also names a kind is declined here and left to the
        // form that takes one.
        if (args.size() != 2 || args[0] != "hurt") {
            return false;
        }
        double hits = 0;
        const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), hits);
        if (error != std::errc() || end != args[1].data() + args[1].size() || hits <= 0) {
            throw Failure("party hurt: not a number of hits: " + args[1]);
        }
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (match == nullptr || !match->player) {
            throw Failure("party hurt: no match runs");
        }
        // A copy, so that adding the hero does not make him one of his own followers, and so that
        // a hit that changes the real list cannot upset the loop below.
        std::vector<std::shared_ptr<game::BaseUnit>> hurt = match->player->followers;
        hurt.push_back(match->player);
        for (const auto& unit : hurt) {
            // The fallen are passed over, so only those still alive take the hits.
            if (unit && unit->health && !unit->isDead()) {
                unit->health->hit(hits);
            }
        }
        return true;
    });
    for (const std::string& kind : game::FollowerTypes::all()) {
        // The outer lambda copies `kind` because the registry calls it long after this loop has
        // ended. The inner one can refer to that copy, since countInMatch has finished with it
        // before it returns. One pair of fields is made for each kind that FollowerTypes lists,
        // such as `shots.tank` and `piercing.tank`.
        registry.addField("shots." + kind, [kind] {
            return countInMatch([&kind](const game::Entity& entity) {
                const auto* shot = dynamic_cast<const game::Bullet*>(&entity);
                // The kind is that of the shot's owner, read when the field is read; a shot whose
                // owner is missing matches no listed kind.
                return shot != nullptr && kindOf(shot->owner.get()) == kind;
            });
        });
        // Those of its shots that pass through whoever they strike.
        registry.addField("piercing." + kind, [kind] {
            return countInMatch([&kind](const game::Entity& entity) {
                const auto* shot = dynamic_cast<const game::Bullet*>(&entity);
                return shot != nullptr && shot->passThroughEnemies && kindOf(shot->owner.get()) == kind;
            });
        });
    }
    registry.addField("healing", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* healer = dynamic_cast<const game::Healer*>(&entity);
            return healer != nullptr && healer->isHealing;
        });
    });
    registry.addField("guards", [] {
        return countInMatch([](const game::Entity& entity) {
            // The test is for any BaseUnit in the guard state, so a new kind of follower that uses
            // the state is counted without a change here.
            const auto* unit = dynamic_cast<const game::BaseUnit*>(&entity);
            return unit != nullptr && unit->state &&
                   unit->state->isCurrent(game::stateClass<game::FollowerGuardState>());
        });
    });
    // The kinds on guard, in the order they were posted: "blackMage,archer" in a fully upgraded town.
    registry.addField("guardKinds", []() -> nlohmann::json {
        const game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (match == nullptr) {
            return nullptr;
        }
        // Stays empty when a match runs with nobody on guard, so a script sees an empty string
        // there and null only without a match.
        std::string kinds;
        for (const auto& entity : match->entities()) {
            const auto* unit = dynamic_cast<const game::BaseUnit*>(entity.get());
            if (unit != nullptr && !unit->isDestroyed() && unit->state &&
                unit->state->isCurrent(game::stateClass<game::FollowerGuardState>())) {
                // The comma goes in front of every kind but the first, so none is left hanging at
                // the end. Two guards of one kind are both listed.
                kinds += (kinds.empty() ? "" : ",") + kindOf(unit);
            }
        }
        return kinds;
    });
    registry.addField("craters", [] {
        return countInMatch([](const game::Entity& entity) {
            return dynamic_cast<const game::GroundSmashEffect*>(&entity) != nullptr;
        });
    });
    // These forms of `party` are registered after `party hurt N` and so are tried before it. No
    // two forms accept the same arguments, which is why the order does not change what a script
    // line does.
    addDwarfAndMeatStackCommands(registry);
    // The guests: the attack Dreadback has next and his sniper shots and rockets in flight, Squidsworth's health and
    // swing, and a guest waiting in a cage, from the hero, whom the keys have to walk up to it.
    registry.addField("dreadbackAttack", []() -> nlohmann::json {
        const auto* gunner = firstInMatch<game::Dreadback>();
        // Null stands both for no match and for a match in which no living Dreadback is found.
        return gunner != nullptr ? nlohmann::json(gunner->currentAttackType) : nullptr;
    });
    registry.addField("piercingShots", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* shot = dynamic_cast<const game::Bullet*>(&entity);
            // The same test as the `piercing.` fields, fixed to Dreadback's kind.
            return shot != nullptr && shot->passThroughEnemies &&
                   kindOf(shot->owner.get()) == game::FollowerTypes::DREAD_BACK;
        });
    });
    registry.addField("rockets", [] {
        return countInMatch([](const game::Entity& entity) {
            const auto* shot = dynamic_cast<const game::Bullet*>(&entity);
            // Told apart by isExplosive alone, so a shot that also passes through enemies would be
            // counted in `piercingShots` too.
            return shot != nullptr && shot->isExplosive && kindOf(shot->owner.get()) == game::FollowerTypes::DREAD_BACK;
        });
    });
    registry.addField("squidHealth", []() -> nlohmann::json {
        const auto* squid = firstInMatch<game::Squidsworth>();
        // Null when there is no living Squidsworth or he has no health object, so a script cannot
        // mistake his absence for a health of zero.
        return squid != nullptr && squid->health ? nlohmann::json(squid->health->percentFull()) : nullptr;
    });
    registry.addField("squidSwinging", []() -> nlohmann::json {
        const auto* squid = firstInMatch<game::Squidsworth>();
        // The whole chain is a bool, so this field gives false, and not null, when there is no
        // match or no Squidsworth.
        return squid != nullptr && squid->state &&
               squid->state->isCurrent(game::stateClass<game::SquidsworthSwingState>());
    });
    registry.addField("caged", []() -> nlohmann::json {
        return countInMatch([](const game::Entity& entity) {
            const auto* unit = dynamic_cast<const game::BaseUnit*>(&entity);
            // Counts every locked cage, whereas the distances below concern only the first.
            return unit != nullptr && unit->unitView && unit->unitView->isCageLocked;
        });
    });
    // One lambda serves both axes, so the two fields share their null cases. It is a local, so
    // each field captures a copy.
    auto cageFromHero = [](bool across) -> nlohmann::json {
        const auto& hero = game::TownManager::hero();
        const game::BaseUnit* guest = caged();
        if (!hero || !hero->body || guest == nullptr || !guest->body) {
            return nullptr;
        }
        // Guest minus hero: with the hero's middle at x 300 and the guest's at 520, cageDx is 220.
        // A positive value means the guest lies towards greater coordinates, and it shrinks to 0
        // as the hero draws level.
        return across ? guest->body->midX() - hero->body->midX() : guest->body->midY() - hero->body->midY();
    };
    registry.addField("cageDx", [cageFromHero] { return cageFromHero(true); });
    registry.addField("cageDy", [cageFromHero] { return cageFromHero(false); });
    registry.addField("partyLevel", []() -> nlohmann::json {
        const auto& party = game::TownManager::followers;
        // The empty party is ruled out here because front() below needs at least one entry.
        if (game::RiffwardenGame::current() == nullptr || !party || party->empty()) {
            return nullptr;
        }
        const auto* first = dynamic_cast<const game::BaseUnit*>(party->front().get());
        // A first entry that is not a BaseUnit gives 0, while null is kept for no match or no
        // party.
        return first != nullptr ? first->level : 0;
    });
}

}  // namespace playtest
