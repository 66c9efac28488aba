#pragma once
/// A button that flips between two pictures each time it is pressed, by touch or by focus: the on picture while
/// not selected, the off picture while selected (a switch in the settings).

#include "hearth/ui/GpuButton.h"

namespace hearth {

class ToggleButton : public GpuButton {
public:
    ToggleButton(std::shared_ptr<engine::Texture> onState, std::shared_ptr<engine::Texture> offState,
                 std::string text = "");

    void init() override;

    bool isSelected() const { return _selected; }
    /// Shows the matching picture; reports nothing.
    void setSelected(bool value);

private:
    void flip();

    std::shared_ptr<engine::Texture> _onState;
    std::shared_ptr<engine::Texture> _offState;
    bool _selected = false;
};

}  // namespace hearth
