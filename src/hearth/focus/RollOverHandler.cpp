/*
 * Listens for touches on a group of weakly held controls and on every event goes over the whole
 * group: a pointed control gets the focus, the others lose their filter.
 */
#include "hearth/focus/RollOverHandler.h"

#include "engine/display/touch/TouchEvent.h"
#include "hearth/focus/FocusManager.h"

namespace hearth {

void RollOverHandler::init() {
    Object::init();
    setTargets(std::move(_initial));
}

void RollOverHandler::destroy() {
    forget();
    Object::destroy();
}

void RollOverHandler::forget() {
    for (const auto& entry : _targets) {
        if (auto target = entry.lock()) {
            target->touched.removeOwner(this);
        }
    }
    _targets.clear();
}

void RollOverHandler::setTargets(RollOverTargets targets) {
    forget();
    _targets = std::move(targets);
    for (const auto& entry : _targets) {
        if (auto target = entry.lock()) {
            target->touched.add(this, &RollOverHandler::onTouch);
        }
    }
    // Handing over a list overrides the flag, so an owner who wants it off has to set it
    // afterwards.
    enabled = !_targets.empty();
}

void RollOverHandler::onTouch(engine::TouchEvent& event) {
    for (const auto& entry : _targets) {
        auto target = entry.lock();
        if (!target) {
            continue;
        }
        const engine::Touch* touch = event.getTouch(target.get());
        const bool pointed = touch != nullptr && !touch->cancelled && touch->phase != engine::TouchPhase::Ended;
        if (enabled && pointed) {
            FocusManager::setFocus(target.get());
        } else {
            // A pointed control also comes here while `enabled` is false.
            target->setFilter(nullptr);
        }
    }
}

}  // namespace hearth
