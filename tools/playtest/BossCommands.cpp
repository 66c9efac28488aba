/*
 * Gives playtest scripts fields that read the bosses of the running match and commands that strike
 * them. addBossCommands puts the readers and handlers into the driver's registry, and they look
 * the match up afresh whenever they run, so no entity is held between calls. The fields about a
 * single boss and the boss command share one search, which settles on the first boss in the
 * match's entity order that is not destroyed. With no boss to read those fields give null, while
 * the counting fields give 0.
 */
#include "BossCommands.h"

#include <charconv>
#include <limits>
#include <string>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/StateMachine.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/bosses/BombBullet.h"
#include "game/units/bosses/BombExplosion.h"
#include "game/units/bosses/EggBullet.h"
#include "game/units/bosses/FireGolem.h"
#include "game/units/bosses/FireGolemMortarBullet.h"
#include "game/units/bosses/FireGolemStates.h"
#include "game/units/bosses/FloaterBoss.h"
#include "game/units/bosses/FloaterBossStates.h"
#include "game/units/bosses/Rex.h"
#include "game/units/bosses/RexStates.h"
#include "game/units/hero/Player.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"
#include "game/units/states/StunState.h"

namespace playtest {

namespace {

/// The state names that scripts wait for, by the state's class.
struct Named {
    game::StateClass type;
    const char* name;
};

// The table is built on the first call and kept. One word can stand for several classes: "attack"
// covers the golem's, the floater's and Rex's attack states, so the word alone does not tell which
// boss is in the match.
const std::vector<Named>& stateNames() {
    using game::stateClass;
    static const std::vector<Named> names = {
        {stateClass<game::FireGolemMoveState>(), "move"},
        {stateClass<game::FireGolemAttackState>(), "attack"},
        {stateClass<game::FireGolemMortarState>(), "mortar"},
        {stateClass<game::FloaterBossIdleState>(), "idle"},
        {stateClass<game::FloaterBossAttackState>(), "attack"},
        {stateClass<game::FloaterBossFirewallState>(), "firewall"},
        {stateClass<game::FloaterBossSwitchState>(), "roll"},
        {stateClass<game::RexMoveState>(), "move"},
        {stateClass<game::RexRoarState>(), "roar"},
        {stateClass<game::RexAttackState>(), "attack"},
        {stateClass<game::RexHurtState>(), "hurt"},
        {stateClass<game::RexDeadState>(), "dead"},
        {stateClass<game::StunState>(), "stun"},
        {stateClass<game::HitState>(), "hit"},
        {stateClass<game::IdleState>(), "idle"},
    };
    return names;
}

// Whatever passes here is cast to BaseUnit by boss() without a check, so a class added to this
// list must derive from BaseUnit.
bool isBoss(const game::Entity& entity) {
    return dynamic_cast<const game::FireGolem*>(&entity) != nullptr ||
           dynamic_cast<const game::FloaterBoss*>(&entity) != nullptr ||
           dynamic_cast<const game::Rex*>(&entity) != nullptr;
}

/// The first of the match's golems, floaters and Rexes, in the match's order.
game::BaseUnit* boss() {
    game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr) {
        return nullptr;
    }
    for (const auto& entity : match->entities()) {
        // A boss that has died but is not yet destroyed still counts as found, which is what lets
        // bossStateName answer "dead".
        if (!entity->isDestroyed() && isBoss(*entity)) {
            return static_cast<game::BaseUnit*>(entity.get());
        }
    }
    return nullptr;
}

nlohmann::json bossStateName() {
    const game::BaseUnit* unit = boss();
    if (unit == nullptr || !unit->state) {
        return nullptr;
    }
    // Death is asked before the table is searched, so a dead boss reads "dead" whatever state
    // object it still holds. A living boss in a state outside the table reads "other".
    if (unit->isDead()) {
        return "dead";
    }
    for (const Named& named : stateNames()) {
        if (unit->state->isCurrent(named.type)) {
            return named.name;
        }
    }
    return "other";
}

// The whole text must be a number of 1 or more. "12" gives 12; "12x" stops short of the end, "0"
// and "-3" fall below 1, and a number too large for an int sets the error code, so these all throw
// Failure.
int count(const std::string& text, const std::string& command) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw Failure(command + ": not a count: " + text);
    }
    return value;
}

/// `boss hit N`: a blow of N on the boss (on Rex it counts only while the rider is down); `boss blast`: one of
/// Rex's blasts on its hit area; `boss kill`: the boss's own death.
bool strike(const Args& args) {
    if (args.empty() || args.size() > 2) {
        return false;
    }
    // The boss is looked up before the word is examined. Without one, even an unknown word ends in
    // the Failure below rather than in false.
    game::BaseUnit* unit = boss();
    if (unit == nullptr) {
        throw Failure("boss: no boss in the match");
    }
    // This shared hold keeps the unit alive to the end of the function, even if the blow or the
    // death makes the match let go of it.
    const std::shared_ptr<game::BaseUnit> pinned = std::static_pointer_cast<game::BaseUnit>(unit->self());
    if (args[0] == "hit" && args.size() == 2) {
        pinned->hitUnit(count(args[1], "boss hit"));
        return true;
    }
    if (args[0] == "blast" && args.size() == 1) {
        const game::Body& area = *pinned->body->hitAreas.front();
        auto blast = engine::make<game::BombExplosion>();
        // Taking off the half sizes puts the blast's middle on the middle of the hit area: with
        // the area's middle at x 300 and a halfWidth of 40, the blast is placed at 260. Nothing
        // here hits the boss directly; the blast joins the match as an entity of its own.
        blast->body->position(area.midX() - blast->body->halfWidth, area.midY() - blast->body->halfHeight);
        if (game::RiffwardenGame* match = game::RiffwardenGame::current()) {
            match->addEntity(blast, match->unitsLayer.get());
        }
        return true;
    }
    if (args[0] == "kill" && args.size() == 1) {
        pinned->die();
        return true;
    }
    return false;
}

}  // namespace

void addBossCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("bossState", bossStateName);
    registry.addField("bossHits", []() -> nlohmann::json {
        const game::BaseUnit* unit = boss();
        if (unit == nullptr) {
            return nullptr;
        }
        // Rex has to be picked out first, since he is a BaseUnit too and would otherwise answer
        // with his health's hits instead of totalHits. A boss without a health object reads 0, not
        // null.
        if (const auto* rex = dynamic_cast<const game::Rex*>(unit)) {
            return rex->totalHits;
        }
        return unit->health ? unit->health->hits() : 0.0;
    });
    registry.addField("bossX", []() -> nlohmann::json {
        const game::BaseUnit* unit = boss();
        // Both branches are wrapped in json because a number and nullptr share no common type for
        // the conditional operator.
        return unit != nullptr && unit->body ? nlohmann::json(unit->body->midX()) : nlohmann::json(nullptr);
    });
    registry.addField("bossY", []() -> nlohmann::json {
        const game::BaseUnit* unit = boss();
        return unit != nullptr && unit->body ? nlohmann::json(unit->body->midY()) : nlohmann::json(nullptr);
    });
    registry.addField("riderFallen", []() -> nlohmann::json {
        // The cast gives null both when there is no boss and when the first boss is not a Rex. A
        // script therefore reads false only while a Rex is there with his rider up.
        const auto* rex = dynamic_cast<const game::Rex*>(boss());
        return rex != nullptr ? nlohmann::json(rex->riderFallen) : nlohmann::json(nullptr);
    });
    registry.addField("bosses", [] {
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        int found = 0;
        if (match != nullptr) {
            for (const auto& entity : match->entities()) {
                // The condition of the ?: is the whole && expression, so an entity adds 1 only
                // when it is both undestroyed and a boss. Unlike the single-boss fields, this goes
                // through the entire list.
                found += !entity->isDestroyed() && isBoss(*entity) ? 1 : 0;
            }
        }
        return found;
    });
    registry.addField("bombs", [] {
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        int found = 0;
        if (match != nullptr) {
            for (const auto& entity : match->entities()) {
                found += dynamic_cast<const game::BombBullet*>(entity.get()) != nullptr ? 1 : 0;
            }
        }
        return found;
    });
    registry.addField("eggs", [] {
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        int found = 0;
        if (match != nullptr) {
            for (const auto& entity : match->entities()) {
                found += dynamic_cast<const game::EggBullet*>(entity.get()) != nullptr ? 1 : 0;
            }
        }
        return found;
    });
    registry.addField("shellsFalling", [] {
        game::RiffwardenGame* match = game::RiffwardenGame::current();
        int found = 0;
        if (match != nullptr) {
            for (const auto& entity : match->entities()) {
                const auto* shell = dynamic_cast<const game::FireGolemMortarBullet*>(entity.get());
                // A shell counts only once it is dropping; one that is still aiming adds nothing.
                found += shell != nullptr && shell->isDropping ? 1 : 0;
            }
        }
        return found;
    });
    // `fountain shield`: the fountain refuses every blow from now on, so that a long look at a boss is not cut
    // short by its escort.
    registry.addCommand("fountain", [](const Args& args) {
        if (args.size() != 1 || args[0] != "shield") {
            return false;
        }
        const auto& town = game::TownManager::buildings;
        if (!town || !town->townCenter || !town->townCenter->health) {
            throw Failure("fountain shield: no fountain stands");
        }
        game::Health& health = *town->townCenter->health;
        // The two writes work together: the cooldown is stretched to the largest int, and its
        // start is moved to the present game time, so the span runs from now and not from
        // whichever blow came last. No command here puts the old duration back.
        health.cooldownDuration = std::numeric_limits<int>::max();
        health.lastAttackTime = static_cast<std::int64_t>(game::Game::time);
        return true;
    });
    // `hero invincible on|off`: blows on the hero and the party are refused, so a script can watch a boss at length.
    registry.addCommand("hero", [](const Args& args) {
        if (args.size() != 2 || args[0] != "invincible" || (args[1] != "on" && args[1] != "off")) {
            return false;
        }
        // The guard above lets only "on" and "off" through, so anything that is not "on" here is
        // "off".
        game::Player::setIsInvincible(args[1] == "on");
        return true;
    });
    registry.addCommand("boss", strike);
}

}  // namespace playtest
