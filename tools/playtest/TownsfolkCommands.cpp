/*
 * Gives a script fields that tell what the pet, the drunk and his puddles are doing, and commands
 * that set up scenes around them. The small finders at the top look the units up afresh on each
 * call, and both fields and commands build on them or on the entity list, so no unit is held
 * between calls. Fields answer null when there is no match to read. Commands return false when
 * their arguments do not fit, and throw a Failure when the arguments fit but the match cannot
 * serve them.
 */
#include "TownsfolkCommands.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/GameModel.h"
#include "game/model/WaveStats.h"
#include "game/town/Pickups.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "game/units/statuseffects/PukePuddleEffect.h"
#include "game/units/townsfolk/Dirivid.h"
#include "game/units/townsfolk/TownDrunk.h"
#include "game/units/townsfolk/TownDrunkPukePuddle.h"

namespace playtest {

namespace {

// Null without a match, without a hero, or when the hero's pet is missing or of another class;
// callers that must tell these apart check the match themselves, as petState does.
game::Dirivid* pet() {
    game::RiffwardenGame* match = game::RiffwardenGame::current();
    return match != nullptr && match->player ? dynamic_cast<game::Dirivid*>(match->player->pet.get()) : nullptr;
}

// The first one in the entity list that is not destroyed. The match is checked first because the
// list is reached through Game::game.
const game::TownDrunk* drunk() {
    if (game::RiffwardenGame::current() == nullptr) {
        return nullptr;
    }
    for (const auto& entity : game::Game::game->entities()) {
        if (const auto* found = dynamic_cast<const game::TownDrunk*>(entity.get()); found && !found->isDestroyed()) {
            return found;
        }
    }
    return nullptr;
}

/// "following", "fetching", "returning" or "resting"; "none" without a pet, null without a match.
nlohmann::json petState() {
    if (game::RiffwardenGame::current() == nullptr) {
        return nullptr;
    }
    const game::Dirivid* found = pet();
    if (found == nullptr) {
        return "none";
    }
    // The order decides the answer: an idle pet is "resting" even if it still has a target, and
    // one with a target is "fetching" even if returnNow is set.
    if (found->isIdle()) {
        return "resting";
    }
    if (found->target()) {
        return "fetching";
    }
    return found->returnNow ? "returning" : "following";
}

/// "walking", "waiting" or "puking"; "none" without him, null without a match.
nlohmann::json drunkState() {
    if (game::RiffwardenGame::current() == nullptr) {
        return nullptr;
    }
    const game::TownDrunk* found = drunk();
    if (found == nullptr) {
        return "none";
    }
    if (!found->isPuking) {
        return "walking";
    }
    // isPuking covers two stages, and only the view's animation tells them apart: "waiting" is the
    // answer until "puke" plays, and also when there is no view.
    return found->unitView && found->unitView->currentAnimation() == "puke" ? "puking" : "waiting";
}

// Counts the puddles not yet destroyed that `count` accepts; the predicate is never handed a
// destroyed one.
template <class Count>
nlohmann::json countPuddles(Count count) {
    if (game::RiffwardenGame::current() == nullptr) {
        return nullptr;
    }
    return std::ranges::count_if(game::Game::game->entities(), [&](const auto& entity) {
        const auto* puddle = dynamic_cast<const game::TownDrunkPukePuddle*>(entity.get());
        return puddle != nullptr && !puddle->isDestroyed() && count(*puddle);
    });
}

/// The enemies under a puddle's hold; with `weakened`, only those it makes frailer.
nlohmann::json enemiesHeld(bool weakened) {
    if (game::RiffwardenGame::current() == nullptr || !game::TownManager::enemies) {
        return nullptr;
    }
    // Counts enemies and not effects: any_of stops at the first match, so an enemy held by two
    // puddles adds 1. Dead enemies and completed effects are left out.
    return std::ranges::count_if(*game::TownManager::enemies, [weakened](const auto& entity) {
        const auto* unit = dynamic_cast<const game::BaseUnit*>(entity.get());
        return unit != nullptr && !unit->isDead() && std::ranges::any_of(unit->statusEffects, [&](const auto& effect) {
                   const auto* held = dynamic_cast<const game::PukePuddleEffect*>(effect.get());
                   // A factor of 1 or less does not count as weakening, so "pukeWeakened" can
                   // never exceed "puked" at the same moment.
                   return held != nullptr && !held->isComplete() && (!weakened || held->weaknessFactor() > 1);
               });
    });
}

double number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "1.5" passes, while "1.5x" stops short of the end, and an
    // empty text or "+1" fails to parse.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure("drop: not a number: " + text);
    }
    return value;
}

/// `drop coin|note|bacon|fish|sack DX DY`: one pickup, DX and DY unit sizes from the hero's middle.
bool drop(const Args& args) {
    if (args.size() != 3) {
        return false;
    }
    game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr || !match->player || !match->player->body) {
        throw Failure("drop: no match runs");
    }
    const double u = game::Game::unitSize();
    const game::Body& hero = *match->player->body;
    // The cast cuts towards zero: a middle of 300, a unit size of 50 and DX 0.25 give 312.5, which
    // becomes 312. Both numbers are parsed before the kind is looked at, so a bad number is
    // reported first.
    const int x = static_cast<int>(hero.midX() + number(args[1]) * u);
    const int y = static_cast<int>(hero.midY() + number(args[2]) * u);
    const std::string& kind = args[0];
    // Coins and notes go through the town manager's own calls and return here; the other kinds are
    // made and listed by hand below.
    if (kind == "coin") {
        game::TownManager::addCoins(1, x, y, true);
        return true;
    }
    if (kind == "note") {
        game::TownManager::addNotes(1, x, y);
        return true;
    }
    std::shared_ptr<game::Powerup> pickup;
    if (kind == "bacon") {
        pickup = engine::make<game::BaconPowerup>();
    } else if (kind == "fish") {
        pickup = engine::make<game::FishPowerup>();
    } else if (kind == "sack") {
        pickup = engine::make<game::CoinSacPowerup>();
    } else {
        throw Failure("drop: no pickup is called " + kind);
    }
    pickup->body->position(x, y);
    match->addEntity(pickup, match->itemsLayer.get());
    // The new pickup goes into a copy, which then replaces the list. Whoever still holds or walks
    // the old list keeps it unchanged, where a push_back on it could invalidate their iterators.
    auto list = std::make_shared<game::PowerupList>(*game::TownManager::powerupList);
    list->push_back(pickup);
    game::TownManager::powerupList = list;
    return true;
}

/// `puddle gather`: every enemy still standing is put on the newest puddle, its middle on the puddle's.
bool gather(const Args& args) {
    if (args.size() != 1 || args[0] != "gather") {
        return false;
    }
    if (game::RiffwardenGame::current() == nullptr || !game::TownManager::enemies) {
        throw Failure("puddle gather: no match runs");
    }
    // There is no break, so the last live puddle in the entity list wins and counts as the newest.
    const game::TownDrunkPukePuddle* newest = nullptr;
    for (const auto& entity : game::Game::game->entities()) {
        if (const auto* puddle = dynamic_cast<const game::TownDrunkPukePuddle*>(entity.get());
            puddle != nullptr && !puddle->isDestroyed()) {
            newest = puddle;
        }
    }
    if (newest == nullptr) {
        throw Failure("puddle gather: no puddle lies about");
    }
    for (const auto& enemy : *game::TownManager::enemies) {
        if (!enemy->isDead() && enemy->body) {
            // position takes the corner, so half the enemy's size is taken off: a puddle middle of
            // 400, 300 and half sizes of 20 and 30 give 380, 270. Enemies of different sizes thus
            // share one middle.
            enemy->body->position(newest->body->midX() - enemy->body->halfWidth,
                                  newest->body->midY() - enemy->body->halfHeight);
        }
    }
    return true;
}

/// `hero visit drunk`: the hero stands two unit sizes left of the drunk, so that the camera shows him.
bool visit(const Args& args) {
    if (args.size() != 2 || args[0] != "visit" || args[1] != "drunk") {
        return false;
    }
    game::RiffwardenGame* match = game::RiffwardenGame::current();
    const game::TownDrunk* found = drunk();
    // One message serves all these cases: no match, no hero, a hero without a body, or no drunk.
    if (match == nullptr || !match->player || !match->player->body || found == nullptr) {
        throw Failure("hero visit drunk: no drunk in the match");
    }
    game::Body& hero = *match->player->body;
    // Lines up the feet and not the tops: a drunk at y 200 with height 80 and a hero of height 60
    // give y 220, so both end at 280. The two unit sizes lie between the left edges.
    hero.position(found->body->x - 2 * game::Game::unitSize(), found->body->y + found->body->height - hero.height);
    return true;
}

}  // namespace

void addTownsfolkCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("pet", petState);
    // Null both without a pet and without a match; the "pet" field tells which.
    registry.addField("petCarrying", []() -> nlohmann::json {
        const game::Dirivid* found = pet();
        return found != nullptr ? nlohmann::json(found->powerupCount) : nlohmann::json(nullptr);
    });
    // Unit sizes between the pet's middle and the hero's.
    registry.addField("petFromHero", []() -> nlohmann::json {
        const game::Dirivid* found = pet();
        // Measures to the pet's own player, so that link and both bodies must be there, or the
        // answer is null.
        if (found == nullptr || !found->body || !found->player() || !found->player()->body) {
            return nullptr;
        }
        // Dividing by the unit size makes the result independent of scale: 150 apart at a unit
        // size of 50 reads as 3.
        return game::Body::getMiddleDistance(*found->body, *found->player()->body) / game::Game::unitSize();
    });
    registry.addField("drunk", drunkState);
    registry.addField("drunkLane", []() -> nlohmann::json {
        const game::TownDrunk* found = drunk();
        return found != nullptr ? nlohmann::json(found->targetLane) : nlohmann::json(nullptr);
    });
    registry.addField("drunkX", []() -> nlohmann::json {
        const game::TownDrunk* found = drunk();
        return found != nullptr && found->body ? nlohmann::json(found->body->x) : nlohmann::json(nullptr);
    });
    registry.addField("drunkY", []() -> nlohmann::json {
        const game::TownDrunk* found = drunk();
        return found != nullptr && found->body ? nlohmann::json(found->body->y) : nlohmann::json(nullptr);
    });
    registry.addField("puddles", [] { return countPuddles([](const auto&) { return true; }); });
    // A puddle counts as bubbling while it has an emitter, so this is a subset of "puddles".
    registry.addField("bubblingPuddles",
                      [] { return countPuddles([](const auto& p) { return p.emitter != nullptr; }); });
    registry.addField("puked", [] { return enemiesHeld(false); });
    registry.addField("pukeWeakened", [] { return enemiesHeld(true); });
    registry.addCommand("drop", drop);
    registry.addCommand("puddle", gather);
    registry.addCommand("hero", visit);
    // The gold picked up in this match.
    registry.addField("matchGold", []() -> nlohmann::json {
        // The stats are checked as well as the match, since either may be absent without the
        // other.
        if (game::RiffwardenGame::current() == nullptr || !game::GameModel::waveStats) {
            return nullptr;
        }
        return game::GameModel::waveStats->goldCollected;
    });
}

}  // namespace playtest
