#pragma once
/// How views reach keyboard and pad focus navigation, which sits beside them in the framework: the focus manager
/// installs its hooks when it starts, and until then every call here does nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace hearth {

using FocusTargets = std::vector<std::weak_ptr<engine::DisplayObject>>;

class FocusLink {
public:
    FocusLink() = delete;

    struct Hooks {
        /// Makes these the reachable controls and clears the current focus.
        std::function<void(const FocusTargets&)> setTargets;
        std::function<void(engine::DisplayObject*)> setFocus;
        /// Switches navigation by keys and pads on or off as a whole.
        std::function<void(bool)> setEnabled;
    };
    static void install(Hooks hooks);

    static void setTargets(const FocusTargets& targets);
    static void setFocus(engine::DisplayObject* target);
    static void setEnabled(bool enabled);
};

}  // namespace hearth
