#pragma once
/// Where the player re-binds the keys of the fourteen rebindable game actions. A sheet shows one row per action;
/// clicking a row and pressing a key gives the action that key, and an action that held the key before takes the
/// old one in exchange. Save makes the keys live and saves them, Reset to Defaults puts the default keys in the
/// sheet, and Cancel leaves without changes.
///
/// Opened over the desktop settings or over a paused match; its opener listens to `closed` and, when it closes
/// itself, calls `close()`, which forgets unsaved changes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Keyboard.h"
#include "game/controls/KeyBindings.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class KeyBindingsView final : public hearth::SizableGpuView {
public:
    /// The keyboard whose presses the view hears before the action binder; set once at start-up.
    static inline engine::Keyboard* keyboard = nullptr;

    /// One row of the sheet: its background (which glows while selected), the action's label and the key's name.
    struct Row {
        std::string action;
        std::shared_ptr<engine::Sprite> row;
        std::shared_ptr<engine::DisplayObject> bindingButtonBg;
        std::shared_ptr<engine::TextField> bindingText;
        std::shared_ptr<engine::TextField> keyText;
    };

    KeyBindingsView() = default;
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// Leaves without saving; `closed` follows. A second call does nothing.
    void close();
    engine::Signal<> closed;

    /// "moveLeft" gives MOVE LEFT, "summon1" SUMMON 1.
    static std::string labelOf(const std::string& action);
    /// The key's name in the sheet ("A", "SPACE", "SEMICOLON"); empty for a code without one.
    static std::string keyName(int code);

    /// Selects the row of `action`, as a click on it does.
    void selectAction(const std::string& action);
    /// The action of the selected row; empty when none is.
    std::string selectedAction() const;
    /// A key press as the view hears it: bound and consumed while a row is selected.
    void onKeyDown(engine::KeyEvent& event);

    const game::KeyBindings::Map& bindingsByAction() const { return _bindings; }
    const std::vector<Row>& rows() const { return _rows; }
    const std::shared_ptr<hearth::GpuButton>& applyButton() const { return _applyButton; }
    const std::shared_ptr<hearth::GpuButton>& resetButton() const { return _resetButton; }
    const std::shared_ptr<hearth::GpuButton>& discardButton() const { return _discardButton; }
    bool isClosed() const { return _closed; }

private:
    void buildSheet();
    void updateBinders();
    void setCurrentBinder(int index);
    void showSelected(Row& row, bool selected);
    void onApplyClicked();
    void onResetClicked();
    void onDiscardClicked();
    std::shared_ptr<hearth::GpuButton> makeButton(const std::string& texture, const std::string& key,
                                                  const std::string& name);

    game::KeyBindings::Map _bindings;
    std::vector<Row> _rows;
    int _current = -1;
    std::shared_ptr<engine::Quad> _underlay;
    std::shared_ptr<engine::Sprite> _sheet;
    std::shared_ptr<engine::Texture> _rowPicture;
    std::shared_ptr<engine::Texture> _selectedRowPicture;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<hearth::GpuButton> _applyButton;
    std::shared_ptr<hearth::GpuButton> _resetButton;
    std::shared_ptr<hearth::GpuButton> _discardButton;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    engine::KeyListenerId _keyListener = 0;
    bool _closed = false;
};

}  // namespace screens
