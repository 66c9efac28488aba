#pragma once
/// Lets the keyboard and the pads work the menus: the view in front names the controls that can take the focus,
/// one of them glows, arrows, WASD, the d-pad and the left stick move the glow to the nearest control that way,
/// and Enter, Space or the pad's bottom face button press it. It lives for the whole run; until it starts, every
/// call does nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/DisplayObject.h"
#include "hearth/views/FocusLink.h"

namespace engine {
class GlowFilter;
}

namespace hearth {

class ActionBinder;

class FocusManager {
public:
    FocusManager() = delete;

    /// Action names on the shared binder, and the directions that the signals report.
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";
    static constexpr const char* X_AXIS = "x-axis";
    static constexpr const char* Y_AXIS = "y-axis";
    static constexpr const char* SELECT = "select";

    /// Binds the navigation keys and pad controls on `binder` and listens to it; the glow, in `glowColor`, is
    /// made 50 ms later, and from then on the stick is read every 50 ms of wall time. From now on views reach it
    /// through the FocusLink.
    static void init(std::shared_ptr<ActionBinder> binder, std::uint32_t glowColor = 0xFFFFFF);
    /// Stops listening and polling and forgets everything, as before `init`.
    static void shutdown();

    /// Makes `targets` the reachable controls; with `updateCurrent` the focus goes to `current` (none clears it).
    static void setFocusTargets(const FocusTargets& targets, engine::DisplayObject* current = nullptr,
                                bool updateCurrent = true);
    /// The old focus loses its filter; the new one, if any, wears the glow in place of any filter it had.
    static void setFocus(engine::DisplayObject* target);
    /// Moves the focus as a key press would: with no focus yet, from the first control.
    static void move(const std::string& direction);

    static const FocusTargets& focusTargets();
    static std::shared_ptr<engine::DisplayObject> currentFocus();
    static std::shared_ptr<engine::DisplayObject> prevFocus();

    /// Off, keys and pad buttons do nothing; the stick still moves the focus.
    static bool enabled();
    static void setEnabled(bool value);
    /// Off, a move reaches only a control that overlaps the current one across the direction of the move.
    static bool allowFreeForm();
    static void setAllowFreeForm(bool value);
    /// The shared glow; null until 50 ms after `init`.
    static const std::shared_ptr<engine::GlowFilter>& focusGlow();
    /// A stick move has been made and the stick has not yet come back to the centre.
    static bool isMoveBlocked();

    /// The direction and the control that took the focus.
    static engine::Signal<const std::string&, engine::DisplayObject*>& focusMoved();
    /// The direction in which no control lay.
    static engine::Signal<const std::string&>& focusMoveFailed();

    /// Whether focus passes over the control: gone, off the stage, hidden, untouchable, or a disabled button.
    static bool isDisabled(const engine::DisplayObject* control);
};

}  // namespace hearth
