#include "hearth/ui/ToggleButton.h"

namespace hearth {

ToggleButton::ToggleButton(std::shared_ptr<engine::Texture> onState, std::shared_ptr<engine::Texture> offState,
                           std::string text)
    : GpuButton(onState, std::move(text)), _onState(std::move(onState)), _offState(std::move(offState)) {}

void ToggleButton::init() {
    GpuButton::init();
    // Added before anyone else can listen, so listeners see the new state.
    triggered.add(this, &ToggleButton::flip);
}

void ToggleButton::setSelected(bool value) {
    _selected = value;
    setTexture(value ? _offState : _onState);
}

void ToggleButton::flip() {
    setSelected(!_selected);
}

}  // namespace hearth
