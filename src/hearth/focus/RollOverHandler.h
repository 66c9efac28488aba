#pragma once
/// Moves the keyboard focus to whichever of a group of controls the mouse hovers or a finger presses, so that
/// pointer and keys share one highlight. A control of the group that the pointer has left loses its glow.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/display/DisplayObject.h"

namespace engine {
class TouchEvent;
}

namespace hearth {

using RollOverTargets = std::vector<std::weak_ptr<engine::DisplayObject>>;

class RollOverHandler final : public engine::Object {
public:
    explicit RollOverHandler(RollOverTargets targets = {}) : _initial(std::move(targets)) {}

    void init() override;
    /// Stops listening to the controls and forgets them.
    void destroy() override;

    const RollOverTargets& targets() const { return _targets; }
    /// Stops listening to the old controls and listens to these; empty disables the handler, any enables it.
    void setTargets(RollOverTargets targets);

    /// Off, hover and touch leave the focus alone.
    bool enabled = false;

private:
    void forget();
    void onTouch(engine::TouchEvent& event);

    RollOverTargets _initial;
    RollOverTargets _targets;
};

}  // namespace hearth
