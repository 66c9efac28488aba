#pragma once
/// A healer as it shows: a round little chaplain with a wand. While it heals, sparkles stream from the wand and two
/// rings of light glow over and under it; they fade when the heal ends.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/units/BaseUnitView.h"

namespace game {

class HealerView : public BaseUnitView {
public:
    /// Of alpha per frame, in and out.
    static constexpr double RING_FADE = 0.05;

    using BaseUnitView::BaseUnitView;
    void init() override;
    /// The base render, the rings' fade, the sparkles at the wand, the clip's x.
    void render() override;
    /// Starts or stops the sparkles; the rings follow.
    void setEmitting(bool value);
    bool isEmitting() const { return _isEmitting; }
    /// The sparkles leave the screen at once, with their particles.
    void removeEmitter();

    std::shared_ptr<engine::ParticleSystem> emitter;
    std::shared_ptr<engine::Image> ringTop;
    std::shared_ptr<engine::Image> ringBottom;

private:
    void fadeRings();
    void placeEmitter();

    bool _isEmitting = false;
};

}  // namespace game
