/*
 * Brings every change of width or height down to one layout pass, and hands the view's focus list
 * to FocusLink.
 */
#include "hearth/views/SizableGpuView.h"

#include "engine/core/Numbers.h"

namespace hearth {

void SizableGpuView::setFocusOrder(std::initializer_list<std::shared_ptr<engine::DisplayObject>> controls) {
    _focusOrder.assign(controls.begin(), controls.end());
}

void SizableGpuView::restoreFocus(bool selectDefault) {
    FocusLink::setTargets(_focusOrder);
    if (selectDefault && !_focusOrder.empty()) {
        // Only the first control is tried: if it is gone, none takes the focus.
        if (auto first = _focusOrder.front().lock()) {
            FocusLink::setFocus(first.get());
        }
    }
}

void SizableGpuView::setWidth(double value) {
    if (engine::isSet(value)) {
        // Before the first full size the height passed on is still -1, and `updateLayout` runs
        // with it.
        setSize(static_cast<int>(engine::toInt32(value)), _viewHeight);
    }
}

void SizableGpuView::setHeight(double value) {
    if (engine::isSet(value)) {
        setSize(_viewWidth, static_cast<int>(engine::toInt32(value)));
    }
}

void SizableGpuView::setSize(int width, int height) {
    _viewWidth = width;
    _viewHeight = height;
    updateLayout();
}

}  // namespace hearth
