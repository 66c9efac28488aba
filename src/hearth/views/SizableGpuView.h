#pragma once
/// The base of everything shown as one laid-out unit: a screen, a dialog, a panel, the loading curtain. Its owner
/// tells it its size and it lays its children out from that; it can animate in and out, let go of what it holds,
/// and names the controls that keyboard and pad focus can reach. Screens also answer the player's back and next.

#include <initializer_list>
#include <memory>

#include "engine/display/Sprite.h"
#include "hearth/views/FocusLink.h"
#include "hearth/views/ISizableView.h"

namespace hearth {

class SizableGpuView : public engine::Sprite, public ISizableView {
public:
    /// Replaces the focus order with these controls, in this order; none empties it.
    virtual void setFocusOrder(std::initializer_list<std::shared_ptr<engine::DisplayObject>> controls);
    /// The same for a list built at run time.
    void setFocusOrder(FocusTargets controls) { _focusOrder = std::move(controls); }
    /// Makes the focus order the reachable controls, which clears the focus; with `selectDefault` the first one
    /// takes it. Views call this when they become the active view again.
    virtual void restoreFocus(bool selectDefault = false);
    const FocusTargets& focusOrder() const { return _focusOrder; }

    /// The size last given; -1 before the first.
    int viewWidth() const { return _viewWidth; }
    int viewHeight() const { return _viewHeight; }

    /// The screen manager calls this right after sizing a new screen; overrides animate the view in.
    virtual void transitionIn() {}
    virtual void transitionOut() {}

    /// A new size and a new layout, never a scale. The value is cut to a whole number; NaN is ignored.
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setSize(int width, int height) override;
    /// Places and sizes the children from `viewWidth` and `viewHeight`.
    virtual void updateLayout() {}

    /// The player's back: whether this screen handled it. Only screens that take part answer true.
    virtual bool goBack() { return false; }
    virtual void goNext() {}
    /// During a match the pads' and keys' bound back and next belong to the match's own controls.
    virtual bool isMatchScreen() const { return false; }
    /// The application lost the focus; a screen with a running match pauses it.
    virtual void onDeactivate() {}

    /// When set, the screen manager destroys this screen when it replaces it.
    bool destroyMe = false;

private:
    int _viewWidth = -1;
    int _viewHeight = -1;
    FocusTargets _focusOrder;
};

}  // namespace hearth
