#pragma once
/// The ghost of the player's best escape run: a pale bard standing on the road where that run ended, above a
/// crack in the ground. When the hero passes him he bows out and fades; once he lies behind the screen he goes.

#include <memory>

#include "engine/core/AnimationClock.h"
#include "game/core/Entity.h"
#include "spriter/SpriterClip.h"

namespace game {

class DavuGhost final : public Entity {
public:
    void create(ViewClass viewClass = nullptr) override;
    /// The pass test, and the clip's playback when there is no display clock.
    void update() override;
    /// The clip leaves the display clock.
    void destroy() override;

    /// The display's animation clock, set by the application: the ghost's clip plays on it, so he keeps moving
    /// while the match is paused.
    static inline engine::AnimationClock* animations = nullptr;

    std::shared_ptr<spriter::SpriterClip> clip;
    /// The hero has passed him.
    bool isFadedOut = false;

private:
    void onPassed(spriter::SpriterClip&);

    /// The clock the clip plays on, when there was one at his making.
    engine::AnimationClock* _clock = nullptr;
};

}  // namespace game
