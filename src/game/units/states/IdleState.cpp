/*
 * Hands the whole job to the unit's own idle routine.
 */
#include "game/units/states/IdleState.h"

#include "game/units/BaseUnit.h"

namespace game {

void IdleState::enter() {
    unit->idle(true);
}

}  // namespace game
