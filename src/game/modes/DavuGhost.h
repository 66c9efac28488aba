#pragma once
/// The ghost of the player's best escape run: a pale bard standing on the road where that run ended, above a
/// crack in the ground. When the hero passes him he bows out and fades; once he lies behind the screen he goes.

#include <memory>

#include "game/core/Entity.h"
#include "spriter/SpriterClip.h"

namespace game {

class DavuGhost final : public Entity {
public:
    void create(ViewClass viewClass = nullptr) override;
    /// The pass test, and the clip's playback.
    void update() override;

    std::shared_ptr<spriter::SpriterClip> clip;
    /// The hero has passed him.
    bool isFadedOut = false;

private:
    void onPassed(spriter::SpriterClip&);
};

}  // namespace game
