#pragma once
/// One row of the profiles dialog, for save slot 1, 2 or 3. A filled slot shows its summary (number, waves
/// reached, time played, gold, enemies slain): a press picks it, and its bin deletes it after a confirmation. An
/// empty slot offers a new normal game and, once the story has been finished somewhere, a new insane one.
/// Picking or starting a game stores the record in its slot, makes it the current save, then says so.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/SaveGameData.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ProfileButton final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    static inline const std::string BG = "profileSlotBg";
    static inline const std::string DELETE = "profileSlotDeleteButton";
    static inline const std::string DELETE_CONFIRM = "profileSlotDeleteButton_Confirm";
    static inline const std::string DELETE_CANCEL = "profileSlotDeleteButton_Cancel";
    static inline const std::string COIN_SKULL = "profileSlotCoinSkull";

    explicit ProfileButton(int slotNumber) : _slotNumber(slotNumber) {}
    void init() override;
    void destroy() override;
    void updateLayout() override;

    int slotNumber() const { return _slotNumber; }
    /// The row's height at its present width, from its picture.
    double rowHeight() const;

    const std::shared_ptr<game::SaveGameData>& saveData() const { return _saveData; }
    void setSaveData(std::shared_ptr<game::SaveGameData> record);
    bool deleteMode() const { return _deleteMode; }

    /// What focus may reach now: the row and the bin; confirm and cancel; or the two new games.
    std::vector<std::shared_ptr<engine::DisplayObject>> focusButtons() const;
    /// The focus pressed the row as a whole.
    void dispatchButtonEvent() override { onRowPressed(); }

    engine::Signal<> saveSelected;
    engine::Signal<> saveDeleted;

    const std::shared_ptr<hearth::GpuButton>& rowButton() const { return _bgButton; }
    const std::shared_ptr<hearth::GpuButton>& deleteButton() const { return _deleteButton; }
    const std::shared_ptr<hearth::GpuButton>& confirmButton() const { return _deleteConfirmButton; }
    const std::shared_ptr<hearth::GpuButton>& cancelButton() const { return _deleteCancelButton; }
    const std::shared_ptr<hearth::GpuButton>& newGameButton() const { return _newGameButton; }
    const std::shared_ptr<hearth::GpuButton>& newInsaneGameButton() const { return _newInsaneGameButton; }
    engine::TextField& wavesText() const { return *_wavesText; }
    engine::TextField& timeText() const { return *_timeText; }
    engine::TextField& goldText() const { return *_goldText; }
    engine::TextField& killText() const { return *_killText; }
    engine::TextField& insaneText() const { return *_newInsaneText; }
    /// Null while insane games are open.
    engine::TextField* insaneHint() const { return _newInsaneDesc.get(); }

private:
    std::shared_ptr<hearth::GpuButton> makeButton(const std::string& texture, const char* name);
    std::shared_ptr<hearth::GpuButton> makeTapArea(const char* name);
    void refreshSummary();
    void applyLayers();
    void setDeleteMode(bool value);
    void selectRecord();
    void onRowPressed();
    void onNewNormal() { startNewGame(false); }
    void onNewInsane() { startNewGame(true); }
    void startNewGame(bool insane);
    void onDelete();
    void onDeleteCancel();
    void onDeleteConfirm();

    int _slotNumber;
    std::shared_ptr<game::SaveGameData> _saveData;
    bool _deleteMode = false;
    bool _laidOut = false;
    bool _insaneLocked = false;

    std::shared_ptr<hearth::GpuButton> _bgButton;
    std::shared_ptr<engine::Sprite> _normalLayer;
    std::shared_ptr<engine::Sprite> _deleteLayer;
    std::shared_ptr<engine::TextField> _numberText;
    std::shared_ptr<engine::TextField> _wavesText;
    std::shared_ptr<engine::TextField> _timeText;
    std::shared_ptr<engine::Image> _coinSkull;
    std::shared_ptr<engine::TextField> _goldText;
    std::shared_ptr<engine::TextField> _killText;
    std::shared_ptr<hearth::GpuButton> _deleteButton;
    std::shared_ptr<engine::TextField> _deleteText;
    std::shared_ptr<hearth::GpuButton> _deleteConfirmButton;
    std::shared_ptr<hearth::GpuButton> _deleteCancelButton;
    std::shared_ptr<engine::TextField> _newText;
    std::shared_ptr<engine::TextField> _newInsaneText;
    std::shared_ptr<engine::TextField> _newInsaneDesc;
    std::shared_ptr<hearth::GpuButton> _newGameButton;
    std::shared_ptr<hearth::GpuButton> _newInsaneGameButton;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
};

}  // namespace screens
