#pragma once
/// Anything that is told its size instead of measuring itself: screens, panels, the curtain.

namespace hearth {

class ISizableView {
public:
    virtual ~ISizableView() = default;
    virtual void setSize(int width, int height) = 0;
};

}  // namespace hearth
