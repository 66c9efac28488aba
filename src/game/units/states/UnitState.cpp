/*
 * Gathers what states share, and gives up its hold on the hero.
 */
#include "game/units/states/UnitState.h"

#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"

namespace game {

UnitState::UnitState(BaseUnit* unit)
    : unit(unit), view(unit->unitView.get()), stateMachine(unit->state.get()), player(unit->player()) {}

void UnitState::releaseReferences() {
    // The other pointers are plain and hold nothing alive.
    player.reset();
}

}  // namespace game
