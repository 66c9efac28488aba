#pragma once
/// The red flash of a hit: the struck thing turns red and back a few times within a third of a second. A unit's
/// view flashes its whole clip through its own colouring; a building, the fountain or the boss's bomb flash their
/// images. The steps run on game time, so a paused match holds the flash.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"

namespace game {

class HitFlasher : public engine::Object {
public:
    using Images = std::vector<std::shared_ptr<engine::Image>>;
    /// Called at every step with whether the flash is on.
    using ExternalFlash = std::function<void(bool on)>;

    explicit HitFlasher(std::shared_ptr<engine::Image> target = nullptr, ExternalFlash externalFlash = nullptr);
    HitFlasher(Images targets, ExternalFlash externalFlash);

    /// One image becomes the only target; none leaves no image.
    void setTarget(std::shared_ptr<engine::Image> target);
    void setTarget(Images targets);
    /// A sequence of `numFlashes` on and off steps, `interval` apart; ignored while one runs unless forced. A
    /// forced one leaves the earlier steps to run and count.
    void flash(bool force = false);
    /// One step: the outside colouring, then the images red (on) or white; the last step of a sequence ends it.
    void enableHitColor(bool on);
    /// A last step off, then nothing more: no images, no colouring, no pending steps, no listeners.
    void destroy() override;

    bool isFlashing() const { return _isFlashing; }
    /// Half-steps done in the running sequence.
    double flashCount() const { return _flashCount; }

    std::uint32_t color = 0xFF0000;
    /// Ms of game time of one on or off phase.
    int interval = 100;
    int numFlashes = 2;
    ExternalFlash externalFlash;
    /// At the end of a sequence, and again for each step that runs past it.
    engine::Signal<> complete;

private:
    Images _images;
    bool _isFlashing = false;
    double _flashCount = 0;
};

}  // namespace game
