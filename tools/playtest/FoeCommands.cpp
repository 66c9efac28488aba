/*
 * Registers script commands that bring units into the running match and act on one watched foe,
 * together with fields that report on that foe and its surroundings. The handlers share a weak
 * pointer to that foe: spawning or picking an enemy sets it, and later commands and fields lock it
 * afresh. Commands return false for an argument form they don't take and throw Failure when the
 * form is right but can't be carried out. Foe fields can be read at any time, since they answer
 * with null or a flag where a command would throw.
 */
#include "FoeCommands.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/model/UnitProps.h"
#include "game/projectiles/BouncingBullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "hearth/views/ViewManager.h"
#include "screens/match/MatchScreen.h"
#include "screens/match/VictoryView.h"

namespace playtest {

namespace {

/// The enemy that the last `spawn enemy` made, while it is still allocated.
std::weak_ptr<game::BaseUnit>& lastFoe() {
    // One static pointer serves the whole process, so it carries over from match to match. Being
    // weak, it doesn't keep a dead foe allocated.
    static std::weak_ptr<game::BaseUnit> foe;
    return foe;
}

// The commands' way to the watched foe. It throws when the unit has been freed or no match runs,
// so a caller can use the result, and the match, without a null check. The shared pointer returned
// keeps the unit alive until the command ends.
std::shared_ptr<game::BaseUnit> foe(const char* command) {
    auto unit = lastFoe().lock();
    if (!unit || game::RiffwardenGame::current() == nullptr) {
        throw Failure(std::string(command) + ": no enemy was spawned in this match");
    }
    return unit;
}

// The whole text has to be a number: for "1.5x" strtod stops at the x, short of the end, and the
// text is refused. Negative values pass, which `foe near` needs for places left of or above the
// hero.
double number(const std::string& text, const char* command) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) {
        throw Failure(std::string(command) + ": not a number: " + text);
    }
    return value;
}

/// A state's class without its namespace: "OgreSmashState".
std::string className(const game::IState& state) {
    int status = 0;
    // The demangler allocates its result with malloc, so the name is copied into a string before
    // the buffer goes to free. When demangling fails the raw type name is used, and free accepts
    // the null pointer.
    char* full = abi::__cxa_demangle(typeid(state).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && full != nullptr ? full : typeid(state).name();
    std::free(full);
    // rfind gives the place of the last "::", and two characters further the bare name starts: in
    // "game::OgreSmashState" it is 4, so the name is cut from 6.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The match screen on show, or null for another screen or for none, since dynamic_cast passes a
// null pointer through. The view manager keeps the ownership, so use the pointer at once and don't
// store it.
const screens::MatchScreen* matchScreen() {
    return dynamic_cast<const screens::MatchScreen*>(hearth::ViewManager::currentView().get());
}

bool spawn(const Args& args) {
    if (args.size() < 2 || args.size() > 3 || (args[0] != "enemy" && args[0] != "follower")) {
        return false;
    }
    if (game::RiffwardenGame::current() == nullptr) {
        throw Failure("spawn: no match runs");
    }
    int count = 1;
    if (args.size() == 3) {
        // The number has to fill the argument: "3x" stops early, and a count too large for an int
        // comes back as an error, so both are refused along with 0 and negative counts.
        const auto [end, error] = std::from_chars(args[2].data(), args[2].data() + args[2].size(), count);
        if (error != std::errc() || end != args[2].data() + args[2].size() || count < 1) {
            throw Failure("spawn: the count is not a whole number above 0: " + args[2]);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (args[0] == "follower") {
            game::TownManager::addFollower(args[1]);
            continue;
        }
        std::shared_ptr<game::BaseUnit> unit = game::TownManager::addEnemy(args[1]);
        // Bosses come up the middle, as their waves send them.
        game::TownManager::positionEnemyByLane(*unit, unit->isBoss ? 1 : -1);
        // Overwritten on each pass, so after `spawn enemy KIND 3` the third one is watched.
        // Followers never get here and leave the watched foe as it was.
        lastFoe() = unit;
    }
    return true;
}

/// `foe pick ID` (the last enemy of that kind), `foe place X Y` (fractions of the town's inner bounds), `foe near DX
/// DY` (unit sizes from the hero's middle to its own), `foe hurt SHARE` (of its full health), `foe kill`, `foe hero`
/// (the hero stands beside it, its own width to its left).
bool foeCommand(const Args& args) {
    if (args.empty()) {
        return false;
    }
    const std::string& what = args[0];
    if (what == "pick" && args.size() == 2) {
        // The wave's own enemy of that kind becomes the one watched.
        if (game::RiffwardenGame::current() == nullptr || !game::TownManager::enemies) {
            throw Failure("foe pick: no match runs");
        }
        // Walks from the back of the list and stops at the first match. Entries that aren't a
        // BaseUnit or have no props are passed over, and when nothing matches the foe watched
        // before stays.
        for (auto it = game::TownManager::enemies->rbegin(); it != game::TownManager::enemies->rend(); ++it) {
            auto unit = std::dynamic_pointer_cast<game::BaseUnit>(*it);
            if (unit && unit->props && unit->props->type == args[1]) {
                lastFoe() = unit;
                return true;
            }
        }
        throw Failure("foe pick: no " + args[1] + " in the match");
    }
    if (what == "place" && args.size() == 3) {
        auto unit = foe("foe place");
        const engine::Rect& town = game::TownManager::innerBounds;
        // This sets the corner of the body, not its middle: with a town at x 100 and 800 wide, 0.5
        // puts the foe's left edge at 500.
        unit->body->position(town.x + number(args[1], "foe place") * town.width,
                             town.y + number(args[2], "foe place") * town.height);
        return true;
    }
    if (what == "near" && args.size() == 3) {
        auto unit = foe("foe near");
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (!match->player || !match->player->body) {
            throw Failure("foe near: the match has no hero");
        }
        const double u = game::Game::unitSize();
        const game::Body& hero = *match->player->body;
        // Half the foe's own size is taken off because position sets the corner. With a unit size
        // of 40, the hero's middle at 300 and a foe 60 wide, a DX of 2 gives 300 + 80 - 30 = 350,
        // so the foe's middle stands at 380.
        unit->body->position(hero.midX() + number(args[1], "foe near") * u - unit->body->width / 2,
                             hero.midY() + number(args[2], "foe near") * u - unit->body->height / 2);
        return true;
    }
    if (what == "hurt" && args.size() == 2) {
        auto unit = foe("foe hurt");
        if (unit->health) {
            // The share is taken of the full health, not of what is left: 0.25 of 200 is a blow of
            // 50 however hurt the foe already is.
            unit->health->hit(unit->health->maxHits() * number(args[1], "foe hurt"));
        }
        return true;
    }
    if (what == "kill" && args.size() == 1) {
        // Calls die directly, without a blow to the health.
        foe("foe kill")->die();
        return true;
    }
    if (what == "hero" && args.size() == 1) {
        auto unit = foe("foe hero");
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (!match->player || !match->player->body) {
            throw Failure("foe hero: the match has no hero");
        }
        const game::Body& at = *unit->body;
        // The hero's right edge meets the foe's left one, and their feet stand level: a foe at y
        // 200 and 120 high ends at 320, so a hero 80 high is put at 240.
        match->player->body->position(at.x - match->player->body->width,
                                      at.y + at.height - match->player->body->height);
        return true;
    }
    return false;
}

}  // namespace

void addFoeCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addCommand("spawn", spawn);
    registry.addCommand("foe", foeCommand);
    // The hero and the party refuse every blow, so that a script can watch the foes at work.
    registry.addCommand("win", [](const Args& args) {
        if (!args.empty()) {
            return false;
        }
        if (game::Game::game == nullptr) {
            throw Failure("win: no match runs");
        }
        game::Game::game->winGame();
        return true;
    });
    // Null stands for a foe that is gone as well as for one without a current state; `foeGone`
    // tells the two apart.
    registry.addField("foeState", []() -> nlohmann::json {
        auto unit = lastFoe().lock();
        if (!unit || unit->isDestroyed()) {
            return nullptr;
        }
        const game::IState* state = unit->state ? unit->state->currentState().get() : nullptr;
        return state != nullptr ? nlohmann::json(className(*state)) : nlohmann::json(nullptr);
    });
    registry.addField("foeHits", []() -> nlohmann::json {
        auto unit = lastFoe().lock();
        return unit && unit->health && !unit->isDestroyed() ? nlohmann::json(unit->health->hits()) : nullptr;
    });
    registry.addField("foeExploding", [] {
        auto unit = lastFoe().lock();
        return unit && unit->isExploding;
    });
    // True also before any foe was spawned or picked, so a script should wait for it only after it
    // has one.
    registry.addField("foeGone", [] {
        auto unit = lastFoe().lock();
        return !unit || unit->isDestroyed();
    });
    registry.addField("chests", [] { return game::TownManager::treasureCount(); });
    // The engineers' turrets standing, and the storm knights' swords in flight.
    registry.addField("turrets", []() -> nlohmann::json {
        return game::Game::game != nullptr ? nlohmann::json(game::TownManager::turretCount) : nullptr;
    });
    registry.addField("swords", []() -> nlohmann::json {
        if (game::Game::game == nullptr) {
            return nullptr;
        }
        const auto& all = game::Game::game->entities();
        // Destroyed entities can still be in the list, so they are left out of the count.
        return std::count_if(all.begin(), all.end(), [](const auto& entity) {
            return dynamic_cast<const game::BouncingBullet*>(entity.get()) != nullptr && !entity->isDestroyed();
        });
    });
    registry.addField("cameraOnFoe", [] {
        auto unit = lastFoe().lock();
        return unit && game::Camera::instance != nullptr && game::Camera::instance->target == unit;
    });
    // Null until the match screen has its victory view, then "waiting" or "fading" after what the
    // view says of itself.
    registry.addField("victory", []() -> nlohmann::json {
        const screens::MatchScreen* screen = matchScreen();
        if (screen == nullptr || !screen->victoryView()) {
            return nullptr;
        }
        return screen->victoryView()->isWaiting() ? "waiting" : "fading";
    });
}

}  // namespace playtest
