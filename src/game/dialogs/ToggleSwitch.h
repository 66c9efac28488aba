#pragma once
/// One row of the pause dialog: a label on the left and an On or Off plaque at the right end. A press flips it,
/// unless it only stands in for a button (`preventToggle`: it always shows its on face), and tells `toggled`.
/// Focus navigation can press it like a button.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/ButtonBase.h"
#include "engine/display/text/TextField.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class ToggleSwitch final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    static inline const std::string ON_FACE = "hud/ButtonBgGreen";
    static inline const std::string OFF_FACE = "hud/ButtonBgGrey";
    /// The caption's height in parts of the face's: English words are shorter.
    static constexpr double CAPTION_SIZE = 0.3;
    static constexpr double CAPTION_SIZE_OTHER = 0.25;
    /// The label's height in parts of the row's.
    static constexpr double LABEL_SIZE = 0.6;
    /// The invisible hit area still takes touches.
    static constexpr double HIT_ALPHA = 0.01;

    explicit ToggleSwitch(std::string label = "TEST", bool preventToggle = false);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    void setOnText(const std::string& text);
    /// Presses the row as a click would.
    void dispatchButtonEvent() override;

    const std::string& label() const { return _label; }
    const hearth::GpuButton& onFace() const { return *_onFace; }
    const hearth::GpuButton& offFace() const { return *_offFace; }

    engine::Signal<> toggled;
    bool preventToggle;

private:
    std::shared_ptr<hearth::GpuButton> makeFace(const std::string& texture, const std::string& captionKey);

    std::string _label;
    bool _enabled = false;
    std::shared_ptr<engine::ButtonBase> _hitArea;
    std::shared_ptr<hearth::GpuButton> _onFace;
    std::shared_ptr<hearth::GpuButton> _offFace;
    std::shared_ptr<engine::TextField> _labelField;
};

}  // namespace game
