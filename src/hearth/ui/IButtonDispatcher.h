#pragma once
/// A control that keyboard and pad focus can press as if it had been clicked.

namespace hearth {

class IButtonDispatcher {
public:
    virtual ~IButtonDispatcher() = default;
    /// Reports the control's press ("triggered") as a click would, whatever it shows.
    virtual void dispatchButtonEvent() = 0;
};

}  // namespace hearth
