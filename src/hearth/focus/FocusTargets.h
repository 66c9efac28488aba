#pragma once
/// The controls that keyboard and pad focus can reach on the view in front, in the order the view gives them.
/// Focus only watches them: a control that goes away is skipped.

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace hearth {

using FocusTargets = std::vector<std::weak_ptr<engine::DisplayObject>>;

}  // namespace hearth
