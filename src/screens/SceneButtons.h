#pragma once
/// The two plain buttons of a screen that has no art of its own yet: "back" at the bottom left and "next" at the
/// bottom right. They call the screen's back and next, so the scenes can be walked with the mouse, and keys and pads
/// reach them through the screen's focus order.

#include <memory>

#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class SceneButtons {
public:
    /// Adds the buttons to `view` (without back when `withBack` is false) and makes them its focus order.
    void build(hearth::SizableGpuView& view, bool withBack = true);
    /// Places them for the view's current size.
    void layOut(const hearth::SizableGpuView& view);

    const std::shared_ptr<hearth::SpriteButton>& back() const { return _back; }
    const std::shared_ptr<hearth::SpriteButton>& next() const { return _next; }

private:
    std::shared_ptr<hearth::SpriteButton> _back;
    std::shared_ptr<hearth::SpriteButton> _next;
};

}  // namespace screens
