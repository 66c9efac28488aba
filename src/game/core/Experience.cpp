/*
 * Adds up a follower's experience, finds the highest rank the points reach, and announces a rise
 * through levelUnlocked and as a word floating over the follower.
 */
#include "game/core/Experience.h"

#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/BatFloaty.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/UnitProps.h"
#include "game/units/BaseUnit.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* LEVEL_UP = "inGame/LEVELUP";
}  // namespace

void Experience::setLevel(int value) {
    if (value != _level) {
        _level = value;
        levelUnlocked.dispatch();
    }
}

void Experience::addXp(int value) {
    // Survival parties keep their rank, and the meat stack never learns.
    if (Game::mode == GameMode::SURVIVAL ||
        (unit != nullptr && unit->props && unit->props->type == FollowerTypes::VUZE_DARIV)) {
        return;
    }
    currentXp += value;
    int reached = 0;
    // The bound is tested first, so at 4 the loop ends before RANKS is read past its last row.
    // With 290 points it passes 100 and 250 and stops at 2.
    while (reached < MAX_LEVEL && RANKS[reached + 1].startXp <= currentXp) {
        ++reached;
    }
    // A follower summoned at rank 2 with no points keeps that rank until its points reach 1000.
    if (reached > _level) {
        setLevel(reached);
        showLevelUp();
    }
}

void Experience::showLevelUp() const {
    RiffwardenGame* match = RiffwardenGame::current();
    if (match == nullptr || unit == nullptr || !unit->body) {
        return;
    }
    match->addEntity(engine::make<BatFloaty>(hearth::Textures::getTexture(LEVEL_UP), unit->body->midX(),
                                             static_cast<int>(engine::toInt(unit->body->y)), 1, false),
                     match->particleLayer.get());
}

}  // namespace game
