/*
 * Registers fields that report the running match's hero, his place, speed, health, state, solos
 * and boosts, and a command that sets the kill combo. Nearly all the fields go through one helper,
 * which looks the hero up at each read and gives null while there is none, so a script can poll
 * them before, during and after a match. Nothing here moves or changes the hero himself.
 */
#include "HeroCommands.h"

#include <charconv>
#include <string>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/StateMachine.h"
#include "game/model/GameModel.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerJamState.h"
#include "game/units/hero/PlayerRunState.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "game/units/hero/PlayerVictoryState.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"

namespace playtest {

namespace {

/// The running match's hero, or none.
const game::Player* hero() {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    return match != nullptr ? match->player.get() : nullptr;
}

// Runs the reader only if there is a hero, so a reader may use its argument without a check. The
// value it returns must be one that JSON can hold. The parts of the hero, such as body or health,
// can still be missing and are the reader's to test.
template <class Read>
nlohmann::json ofHero(Read read) {
    const game::Player* player = hero();
    return player != nullptr ? nlohmann::json(read(*player)) : nlohmann::json(nullptr);
}

// Tries the state against the known classes from the top, and the first that fits names it. A
// class derived from one in this list would fit its base too, so it has to be tested above that
// base. "none" stands for a hero without a state and for a class not listed.
std::string stateName(const game::Player& player) {
    const game::IState* state = player.state ? player.state->currentState().get() : nullptr;
    if (dynamic_cast<const game::PlayerSpawnState*>(state) != nullptr) {
        return "spawn";
    }
    if (dynamic_cast<const game::PlayerRunState*>(state) != nullptr) {
        return "run";
    }
    if (dynamic_cast<const game::PlayerJamState*>(state) != nullptr) {
        return "jam";
    }
    if (dynamic_cast<const game::PlayerVictoryState*>(state) != nullptr) {
        return "victory";
    }
    if (dynamic_cast<const game::HitState*>(state) != nullptr) {
        return "hit";
    }
    if (dynamic_cast<const game::DeadState*>(state) != nullptr) {
        return "dead";
    }
    if (dynamic_cast<const game::IdleState*>(state) != nullptr) {
        return "idle";
    }
    return "none";
}

}  // namespace

void addHeroCommands(Driver& driver) {
    Registry& registry = driver.registry();
    // A hero without a body reads as 0, while no hero at all reads as null; the speed and health
    // fields below do the same.
    registry.addField("heroX", [] { return ofHero([](const game::Player& p) { return p.body ? p.body->x : 0.0; }); });
    registry.addField("heroY", [] { return ofHero([](const game::Player& p) { return p.body ? p.body->y : 0.0; }); });
    // Whether the hero's middle lies on the playfield that bounds him now.
    registry.addField("heroInBounds", [] {
        return ofHero([](const game::Player& p) {
            const engine::Rect& field = game::TownManager::innerBounds;
            // The edges count as inside: on a field at x 100 and 800 wide, a middle at 100 or at
            // 900 is still in bounds. Part of his body may therefore stick out. A hero without a
            // body is never in bounds.
            return p.body != nullptr && p.body->midX() >= field.x && p.body->midX() <= field.x + field.width &&
                   p.body->midY() >= field.y && p.body->midY() <= field.y + field.height;
        });
    });
    registry.addField("heroVx",
                      [] { return ofHero([](const game::Player& p) { return p.physics ? p.physics->vx : 0.0; }); });
    registry.addField("heroVy",
                      [] { return ofHero([](const game::Player& p) { return p.physics ? p.physics->vy : 0.0; }); });
    registry.addField("heroHits",
                      [] { return ofHero([](const game::Player& p) { return p.health ? p.health->hits() : 0.0; }); });
    registry.addField("heroState", [] { return ofHero(stateName); });
    // Doesn't go through ofHero, so it answers true or false outside a match too.
    registry.addField("soloMusic", [] { return game::Sounds::isSoloPlaying(); });
    registry.addField("stunSoloing", [] { return ofHero([](const game::Player& p) { return p.isStunSoloing(); }); });
    registry.addField("powerSoloing", [] { return ofHero([](const game::Player& p) { return p.isPowerSoloing(); }); });
    registry.addField("powerSolo", [] { return ofHero([](const game::Player& p) { return p.currentPowerSolo; }); });
    // The camera's scale isn't the hero's, and the reader ignores its argument; going through
    // ofHero makes the field null when no hero is there. The slow factor and the boosts below are
    // static values read in the same way.
    registry.addField("soloZoom",
                      [] { return ofHero([](const game::Player&) { return game::Camera::targetScale(); }); });
    registry.addField("slowFactor", [] { return ofHero([](const game::Player&) { return game::Game::slowFactor; }); });
    registry.addField("speedBoost",
                      [] { return ofHero([](const game::Player&) { return game::Player::speedBoost; }); });
    registry.addField("attackBoost",
                      [] { return ofHero([](const game::Player&) { return game::Player::attackBoost; }); });
    registry.addCommand("combo", [](const Args& args) {
        int combo = 0;
        if (args.size() != 1) {
            return false;
        }
        const auto [end, error] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), combo);
        // The whole argument must be a number that fits an int, so "5x" is refused. A negative
        // number passes on to setKillCombo.
        if (error != std::errc() || end != args[0].data() + args[0].size()) {
            throw Failure("combo: not a whole number: " + args[0]);
        }
        game::GameModel::setKillCombo(combo);
        return true;
    });
    registry.addField("defenceBoost",
                      [] { return ofHero([](const game::Player&) { return game::Player::defenceBoost; }); });
}

}  // namespace playtest
