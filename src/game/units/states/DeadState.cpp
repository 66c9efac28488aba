/*
 * Ends a unit by one of two routes chosen on entry, each closed by a callback that destroys the
 * unit: onExploded after a blast, onAnimationComplete after a death clip. The update only drives
 * the exploder, so a unit that plays a clip needs nothing from it. With no clip to play or no
 * pieces to throw, the callback runs directly inside enter.
 */
#include "game/units/states/DeadState.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/effects/BodyExploder.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/town/Ground.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"

namespace game {

namespace {
constexpr int HERO_DEATHS = 5;  // "dead", "dead2" ... "dead5"
constexpr const char* ENDLESS_DEFAULT_DEATH = "dead2";
constexpr const char* CAUGHT_BY_THE_HORDE = "dead5";
}  // namespace

void DeadState::enter() {
    unit->setSlowFactor(1);
    stateMachine->setLocked(true);
    if (view != nullptr) {
        view->showHealthbar(false);
        view->hideShadow();
    }
    const bool kamikaze = unit->props && unit->props->type == EnemyTypes::KAMIKAZE;
    if (unit->explodeOnDeath || kamikaze) {
        const BodyExploder::Pieces pieces = view != nullptr ? view->getPieces() : BodyExploder::Pieces{};
        if (view != nullptr && view->spriter) {
            view->spriter->stop();
            // The pieces are the exploder's now: the clip no longer poses them.
            for (const auto& piece : pieces) {
                view->spriter->excludePiece(piece->name());
            }
        }
        exploder = engine::make<BodyExploder>();
        // Listening starts before the blast, so a completion raised during explode is still heard.
        exploder->complete.addOnce(this, &DeadState::onExploded);
        exploder->explode(pieces, unit->explodeSpeed);
        // Without a view there are no pieces to settle, so the ending is run by hand.
        if (exploder->numPieces() == 0) {
            onExploded();
        }
    } else if (view != nullptr && view->spriter) {
        // Listeners left over from an earlier clip would otherwise fire during the death animation
        // or at its end.
        view->spriter->clearCallbacks();
        view->spriter->animationComplete.removeAll();
        view->spriter->animationComplete.addOnce(this, &DeadState::onAnimationComplete);
        view->playAnimation(deathAnimation(), 1, false, 0, true);
    } else {
        // Nothing to watch fall: the unit goes at once.
        onAnimationComplete();
    }
    if (unit->physics) {
        unit->physics->vx = 0;
        unit->physics->vy = 0;
    }
}

std::string DeadState::deathAnimation() const {
    if (unit->type != UnitTypes::PLAYER) {
        return "dead";
    }
    if (Game::mode == GameMode::ENDLESS) {
        std::string name = endlessDeathAnimation ? endlessDeathAnimation() : ENDLESS_DEFAULT_DEATH;
        if (name == CAUGHT_BY_THE_HORDE && view != nullptr) {
            view->setFaceRight(true);
        }
        return name;
    }
    // The draw is 0 to 4: 0 gives "dead", 1 gives "dead2" and 4 gives "dead5", so "dead1" is never
    // asked for.
    const int k = engine::random().nextInt(HERO_DEATHS);
    return k == 0 ? "dead" : "dead" + std::to_string(k + 1);
}

void DeadState::update(double) {
    if (exploder) {
        // The last piece settling can destroy the unit from within this call; the local pointer
        // keeps the exploder alive even if the member is released meanwhile.
        std::shared_ptr<BodyExploder> pinned = exploder;
        pinned->update();
    }
}

void DeadState::onAnimationComplete() {
    // Holds the unit through its own destroy, and is then what the ground receives as the corpse.
    auto pinned = std::static_pointer_cast<Entity>(unit->self());
    // The unit leaves the match first; its sprite then lies on the ground.
    unit->destroy();
    Ground::addCorpse(pinned);
    if (unit->type == UnitTypes::FOLLOWER && unit->body) {
        const bool healer = unit->props && unit->props->type == FollowerTypes::HEALER;
        TownManager::addNotes(healer ? HEALER_NOTES : FOLLOWER_NOTES, unit->body->midX(), unit->body->midY());
    }
}

void DeadState::onExploded() {
    // Keeps the unit from being freed while this method is still running on its behalf.
    auto pinned = unit->self();
    unit->destroy();
}

void DeadState::releaseReferences() {
    UnitState::releaseReferences();
    if (exploder) {
        exploder->destroy();
        engine::retire(std::move(exploder));
        exploder.reset();
    }
}

}  // namespace game
