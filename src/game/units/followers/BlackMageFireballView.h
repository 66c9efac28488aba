#pragma once
/// The black mage's fireball in flight: one spinning picture trailing magic sparks, which stay on screen a moment
/// after the fireball bursts.

#include <memory>

#include "engine/display/particles/ParticleSystem.h"
#include "game/projectiles/ShotPictureView.h"

namespace game {

class BlackMageFireballView : public ShotPictureView {
public:
    using ShotPictureView::ShotPictureView;
    void init() override;
    /// Places and turns the picture, spins it on, and draws the trail behind it.
    void render() override;
    void releaseEmitter() override;
    void destroy() override;

    std::shared_ptr<engine::ParticleSystem> emitter;
};

}  // namespace game
