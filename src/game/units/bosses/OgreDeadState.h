#pragma once
/// The ogre's death: the boss death sequence, with its groan as it begins. The ogre is the boss of the fifth
/// wave of the campaign.

#include "game/units/bosses/BossDeathState.h"

namespace game {

class OgreDeadState final : public BossDeathState {
public:
    /// Index of the ogre's own campaign wave.
    static constexpr int OGRE_WAVE = 4;
    static constexpr double DEATH_VOLUME = 2;

    explicit OgreDeadState(BaseUnit* unit);
    void enter() override;
};

}  // namespace game
