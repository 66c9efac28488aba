/*
 * Queues a whole flash sequence in advance as delayed calls to enableHitColor(), which colours the
 * targets and counts the steps. Each step adds a half to the count, and reaching numFlashes clears
 * the flashing state and dispatches complete.
 */
#include "game/effects/HitFlasher.h"

#include "hearth/Delay.h"

namespace game {

namespace {
constexpr std::uint32_t UNTINTED = 0xFFFFFF;
constexpr double STEP = 0.5;  // of a flash
}  // namespace

HitFlasher::HitFlasher(std::shared_ptr<engine::Image> target, ExternalFlash externalFlash)
    : externalFlash(std::move(externalFlash)) {
    setTarget(std::move(target));
}

HitFlasher::HitFlasher(Images targets, ExternalFlash externalFlash) : externalFlash(std::move(externalFlash)) {
    setTarget(std::move(targets));
}

void HitFlasher::setTarget(std::shared_ptr<engine::Image> target) {
    _images.clear();
    if (target) {
        _images.push_back(std::move(target));
    }
}

void HitFlasher::setTarget(Images targets) {
    _images = std::move(targets);
}

void HitFlasher::flash(bool force) {
    // A unit read after its end may still be struck.
    if (isDestroyed() || (_isFlashing && !force)) {
        return;
    }
    _isFlashing = true;
    _flashCount = 0;
    // With 2 flashes and an interval of 100, the colour goes on at 0 and 200 ms and off at 100 and
    // 300; these four half-steps bring the count to 2.
    for (int k = 0; k < numFlashes; ++k) {
        const double on = k * 2.0 * interval;
        hearth::Delay::call(this, &HitFlasher::enableHitColor, on, false, true);
        hearth::Delay::call(this, &HitFlasher::enableHitColor, on + interval, false, false);
    }
}

void HitFlasher::enableHitColor(bool on) {
    if (externalFlash) {
        // A copy runs: the colouring may end this flasher.
        ExternalFlash run = externalFlash;
        run(on);
    }
    for (const auto& image : _images) {
        image->setColor(on ? color : UNTINTED);
    }
    _flashCount += STEP;
    if (_flashCount >= numFlashes) {
        _isFlashing = false;
        complete.dispatch();
    }
}

void HitFlasher::destroy() {
    if (isDestroyed()) {
        return;
    }
    // Has to run while the images and the outside colouring are still held, or the target would
    // stay tinted. It counts as a step too, so complete may be dispatched here before its
    // listeners are removed.
    enableHitColor(false);
    engine::Object::destroy();
    _images.clear();
    externalFlash = nullptr;
    hearth::Delay::remove(this, &HitFlasher::enableHitColor);
    complete.removeAll();
}

}  // namespace game
