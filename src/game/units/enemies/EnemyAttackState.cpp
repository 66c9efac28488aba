/*
 * Chooses the state in which an enemy attacks and carries out the plain attack itself. The chase
 * states call attackStateOf and change to its result. Once entered, the plain attack is driven by
 * two clip callbacks, one for the shot and one for the end of the animation, which changes to
 * nextState. Leaving the state clears both, so an attack cut short before its fire time makes no
 * shot.
 */
#include "game/units/enemies/EnemyAttackState.h"

#include <typeindex>
#include <unordered_map>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/model/GameMode.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/Ogre.h"
#include "game/units/bosses/OgreSmashState.h"
#include "game/units/enemies/Beholder.h"
#include "game/units/enemies/BeholderAttackState.h"
#include "game/units/enemies/EnemyTown.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/ImpAttackState.h"
#include "game/units/enemies/ImpEndlessAttackState.h"
#include "game/units/enemies/Varo.h"
#include "game/units/enemies/VaroAttackState.h"
#include "game/units/followers/PartyAttacks.h"

namespace game {

namespace {

/// The kinds that attack their own way, in the campaign and survival, and in the escape run.
struct KindAttack {
    // An empty entry means the kind has no attack of its own in that mode.
    StateClass normal;
    StateClass endless;
};

const std::unordered_map<std::type_index, KindAttack>& kindAttacks() {
    static const std::unordered_map<std::type_index, KindAttack> table{
        {typeid(Beholder), {stateClass<BeholderAttackState>(), stateClass<BeholderAttackState>()}},
        {typeid(Varo), {stateClass<VaroAttackState>(), std::nullopt}},
        {typeid(Imp), {stateClass<ImpAttackState>(), stateClass<ImpEndlessAttackState>()}},
        {typeid(Ogre), {stateClass<OgreSmashState>(), std::nullopt}},
    };
    return table;
}

}  // namespace

EnemyAttackState::EnemyAttackState(BaseUnit* unit, StateClass nextState)
    : UnitState(unit), nextState(std::move(nextState)) {}

StateClass EnemyAttackState::attackStateOf(const BaseUnit& unit) {
    // typeid names the exact class of the unit, so a class derived from one in the table is not
    // found here and gets the plain attack. A new kind needs its own row.
    const auto found = kindAttacks().find(typeid(unit));
    if (found != kindAttacks().end()) {
        const StateClass& own = Game::mode == GameMode::ENDLESS ? found->second.endless : found->second.normal;
        // A Varo in ENDLESS mode, for example, is found in the table, but its entry is empty, so
        // it falls through to the plain attack below.
        if (own) {
            return own;
        }
    }
    return stateClass<EnemyAttackState>();
}

void EnemyAttackState::enter() {
    const std::shared_ptr<Entity> target = unit->attackTarget;
    // The target may have gone since the attack was chosen; with nothing to face or aim at, the
    // unit returns to nextState without playing the clip.
    if (!target || !target->body) {
        unit->changeState(nextState);
        return;
    }
    unit->faceAttackTarget();
    std::string animation = "attack";
    if (unit->hasAngledAttacks) {
        const Body& own = *unit->body;
        const Body& aim = *target->body;
        // Offsets run from this unit's middle to the target's: middles at 400 and 250 give a dx of
        // -150.
        dx = aim.midX() - own.midX();
        // The fountain is struck at its top.
        dy = (target == EnemyTown::townCenter() ? static_cast<int>(engine::toInt(aim.y)) : aim.midY()) - own.midY();
        unit->attackAngle = own.getAngleToPoint(dx, dy);
        animation = PartyAttacks::attackAnimation(unit->attackAngle, true);
    }
    BaseUnitView* shown = unit->unitView.get();
    if (shown == nullptr) {
        return;
    }
    shown->playAnimation(animation, 1, false);
    if (shown->spriter) {
        shown->spriter->animationComplete.addOnce(this, &EnemyAttackState::onAnimationComplete);
        // A goblin's throw has a fixed moment in the clip; other kinds use the delay their view
        // has set.
        const int fireTime = dynamic_cast<const Goblin*>(unit) != nullptr ? GOBLIN_THROW_TIME : shown->attackAnimDelay;
        shown->spriter->addCallback(this, &EnemyAttackState::onAttack, engine::Ms(fireTime));
    }
}

void EnemyAttackState::update(double) {
    unit->physics->vx = 0;
    unit->physics->vy = 0;
}

void EnemyAttackState::exit() {
    if (unit->unitView && unit->unitView->spriter) {
        unit->unitView->spriter->clearCallbacks();
        unit->unitView->spriter->animationComplete.remove(this, &EnemyAttackState::onAnimationComplete);
    }
}

void EnemyAttackState::onAnimationComplete() {
    unit->changeState(nextState);
}

void EnemyAttackState::onAttack() {
    unit->attack();
}

}  // namespace game
