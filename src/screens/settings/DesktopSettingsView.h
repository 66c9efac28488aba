#pragma once
/// The options overlay of the desktop builds, opened from the title's Settings: the window size, the language of
/// the texts and whether music and sound effects play, and the way to the key bindings. Nothing changes until
/// Apply, which writes the choices to the saves, applies them and closes the view; Discard closes it unchanged.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/ToggleButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class KeyBindingsView;

class DesktopSettingsView final : public hearth::SizableGpuView {
public:
    static constexpr double UNDERLAY_ALPHA = 0.85;
    static inline const std::string SELECTED_TEXTURE = "ButtonBgGold";
    static inline const std::string UNSELECTED_TEXTURE = "ButtonBgGrey";

    DesktopSettingsView() = default;
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Leaves: the key bindings view first, then this one; `closing` follows. A second call does nothing.
    void close();
    /// Once, as the view closes, by Apply, Discard or its opener.
    engine::Signal<> closing;

    /// The size name of the selected size button ("small" ... "fullscreen") and the selected language's code.
    std::string selectedWindowSize() const;
    std::string selectedLocale() const;
    bool musicSelected() const;
    bool fxSelected() const;
    bool isClosed() const { return _closed; }
    const std::shared_ptr<KeyBindingsView>& bindingsView() const { return _bindingsView; }

    const std::shared_ptr<hearth::GpuButton>& bindingsButton() const { return _bindingsButton; }
    const std::shared_ptr<hearth::GpuButton>& applyButton() const { return _applyButton; }
    const std::shared_ptr<hearth::GpuButton>& discardButton() const { return _discardButton; }
    const std::vector<std::shared_ptr<hearth::ToggleButton>>& sizeButtons() const { return _sizeButtons; }
    const std::vector<std::shared_ptr<hearth::ToggleButton>>& languageButtons() const { return _langButtons; }
    const std::shared_ptr<hearth::ToggleButton>& musicButton() const { return _musicButton; }
    const std::shared_ptr<hearth::ToggleButton>& fxButton() const { return _fxButton; }

private:
    std::shared_ptr<hearth::ToggleButton> makeToggle(const std::string& caption, const std::string& name);
    std::shared_ptr<hearth::GpuButton> makeButton(const std::string& texture, const std::string& key,
                                                  const std::string& name);
    void readCurrentState();
    void selectIn(std::vector<std::shared_ptr<hearth::ToggleButton>>& group, hearth::ToggleButton* chosen);
    void onSizePressed(hearth::ToggleButton* button);
    void onLanguagePressed(hearth::ToggleButton* button);
    void onSoundToggled();
    void onBindingsClicked();
    void onBindingsClosed();
    void onApplyClicked();
    void onDiscardClicked();
    void applyChanges();

    std::shared_ptr<engine::Quad> _underlay;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::TextField> _titleText;
    std::shared_ptr<engine::TextField> _resolutionLabel;
    std::shared_ptr<engine::TextField> _langLabel;
    std::shared_ptr<engine::TextField> _soundsLabel;
    std::shared_ptr<hearth::GpuButton> _bindingsButton;
    std::vector<std::shared_ptr<hearth::ToggleButton>> _sizeButtons;
    std::vector<std::shared_ptr<hearth::ToggleButton>> _langButtons;
    std::shared_ptr<hearth::ToggleButton> _musicButton;
    std::shared_ptr<hearth::ToggleButton> _fxButton;
    std::shared_ptr<hearth::GpuButton> _applyButton;
    std::shared_ptr<hearth::GpuButton> _discardButton;
    std::shared_ptr<KeyBindingsView> _bindingsView;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    bool _closed = false;
};

}  // namespace screens
