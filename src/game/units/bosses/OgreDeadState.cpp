/*
 * Runs the shared boss death for wave index 4, then adds the groan.
 */
#include "game/units/bosses/OgreDeadState.h"

#include "game/core/Sounds.h"

namespace game {

OgreDeadState::OgreDeadState(BaseUnit* unit) : BossDeathState(unit, OGRE_WAVE) {}

void OgreDeadState::enter() {
    BossDeathState::enter();
    Sounds::play(Sounds::FX_OGRE_DEATH, DEATH_VOLUME);
}

}  // namespace game
