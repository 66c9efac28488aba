/*
 * Runs one save-slot row that shows one of three faces: the summary of its record, the question
 * before a deletion, or the offer of new games. `_saveData` and `_deleteMode` decide the face;
 * `applyLayers` turns them into visibility and `focusButtons` into focus targets, so those two
 * must agree. `init` builds the controls without real sizes, and `updateLayout` sizes them from
 * the row's width and fills in the texts. A pick or a new game goes through `selectRecord`, and a
 * deletion through `onDeleteConfirm`; both change the saves first and signal afterwards, so
 * listeners find the slot already up to date.
 */
#include "screens/title/ProfileButton.h"

#include "engine/display/filters/ColorMatrixFilter.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/title/SaveSlots.h"

namespace screens {

namespace {
using game::Colors;

// The row's picture is light: its plain texts are dark ink.
constexpr std::uint32_t INK = Colors::TEXT_DARK_BROWN;

// The two new-game areas, in parts of the row's width and height.
constexpr double TAP_WIDTH = 0.3;
constexpr double TAP_HEIGHT = 0.8;
// Each area is centred under its text. In a row 1000 wide the normal area runs from 100 to 400 and
// the insane one from 600 to 900, so their centres, 250 and 750, are the middles of the two halves
// that hold the texts.
constexpr double TAP_NORMAL_X = 0.1;
constexpr double TAP_INSANE_X = 0.6;
// 17 / 255 is about 0.067. The divisor must stay a double, as whole-number division would give 0.
constexpr double TAP_ALPHA = 0x11 / 255.0;  // nearly invisible

// The summary, in parts of the row's width and height.
constexpr double NUMBER_X = 0.035;
constexpr double NUMBER_SIZE = 0.42;
constexpr double STATS_X = 0.2;
constexpr double STATS_SIZE = 0.26;
constexpr double WAVES_Y = 0.2;
constexpr double TIME_Y = 0.52;
constexpr double ICON_X = 0.62;
constexpr double ICON_HEIGHT = 0.72;
constexpr double COUNT_GAP = 0.015;
constexpr double BUTTON_HEIGHT = 0.62;
constexpr double BUTTON_MARGIN = 0.025;
constexpr double CONFIRM_TEXT_X = 0.08;
constexpr double CONFIRM_GAP = 0.03;
constexpr double NEW_SIZE = 0.36;
constexpr double INSANE_LOCKED_Y = 0.22;  // the Insane text's centre, moved up for the hint
constexpr double HINT_SIZE = 0.16;

// The field has no useful size yet; `place` gives it its box and font size at each layout.
std::shared_ptr<engine::TextField> text(std::uint32_t color, engine::HAlign align = engine::HAlign::Left) {
    auto field = hearth::GpuText::getRegular(1, 1, color, align, engine::VAlign::Center);
    return field;
}

// The font size is set to the full box height, so a caller that wants smaller letters in a tall
// box must call `setFontSize` after this, not before.
void place(engine::TextField& field, double x, double y, double width, double height) {
    // One line each: a long count or hint shrinks rather than wraps.
    field.setWordWrap(false);
    field.setShrinkToFit(true);
    field.setBoxSize(width, height);
    field.setFontSize(height);
    field.setPosition(x, y);
}
}  // namespace

// The slot number is added to the name, so that the same control has a different name in each row:
// "profileSlot1", "profileSlot2" and so on.
std::shared_ptr<hearth::GpuButton> ProfileButton::makeButton(const std::string& texture, const char* name) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getTexture(texture));
    button->setName(name + std::to_string(_slotNumber));
    return button;
}

// A black, almost clear button laid over one of the new-game texts. The text itself is a separate
// child of the row, so greying or moving it leaves the area as it is.
std::shared_ptr<hearth::GpuButton> ProfileButton::makeTapArea(const char* name) {
    auto button = engine::make<hearth::GpuButton>(hearth::Textures::getColor(0x000000));
    button->setName(name + std::to_string(_slotNumber));
    button->setAlpha(TAP_ALPHA);
    button->setScaleWhenDown(1);
    return button;
}

// Children are added from back to front: the row's picture, the summary, the bin, the
// confirmation, the new-game texts and last their tap areas. Changing the order changes what
// covers what, and so what a press reaches.
void ProfileButton::init() {
    hearth::SizableGpuView::init();
    _bgButton = makeButton(BG, "profileSlot");
    _bgButton->setScaleWhenDown(1);
    _bgButton->triggered.add(this, &ProfileButton::onRowPressed);
    addChild(_bgButton);

    _normalLayer = engine::make<engine::Sprite>();
    // The summary lies over the row's button, so it must let touches through for a press on a
    // number or the icon to pick the slot.
    _normalLayer->setTouchable(false);
    addChild(_normalLayer);
    _numberText = text(INK);
    _wavesText = text(Colors::TEXT_GREEN);
    _timeText = text(Colors::TEXT_GREEN);
    _coinSkull = hearth::Textures::getImage(COIN_SKULL);
    _goldText = text(INK);
    _killText = text(INK);
    // All six parts hang on one layer, so `applyLayers` shows or hides the summary with a single
    // call.
    for (const auto& child : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _numberText, _wavesText, _timeText, _coinSkull, _goldText, _killText}) {
        _normalLayer->addChild(child);
    }
    // The bin sits over the summary but takes touches of its own.
    _deleteButton = makeButton(DELETE, "deleteSlot");
    _deleteButton->triggered.add(this, &ProfileButton::onDelete);
    addChild(_deleteButton);

    _deleteLayer = engine::make<engine::Sprite>();
    _deleteLayer->setVisible(false);
    addChild(_deleteLayer);
    _deleteText = text(INK);
    _deleteText->setText(hearth::getString("DELETE_SLOT_CONFIRM", true));
    _deleteLayer->addChild(_deleteText);
    _deleteConfirmButton = makeButton(DELETE_CONFIRM, "confirmDelete");
    _deleteConfirmButton->triggered.add(this, &ProfileButton::onDeleteConfirm);
    _deleteLayer->addChild(_deleteConfirmButton);
    _deleteCancelButton = makeButton(DELETE_CANCEL, "cancelDelete");
    _deleteCancelButton->triggered.add(this, &ProfileButton::onDeleteCancel);
    _deleteLayer->addChild(_deleteCancelButton);

    _newText = text(INK, engine::HAlign::Center);
    _newText->setText(hearth::getString("NEW_GAME_NORMAL", true));
    _newInsaneText = text(Colors::TEXT_BRIGHT_RED, engine::HAlign::Center);
    _newInsaneText->setText(hearth::getString("NEW_GAME_INSANE", true));
    addChild(_newText);
    addChild(_newInsaneText);
    _newGameButton = makeTapArea("newNormal");
    _newGameButton->triggered.add(this, &ProfileButton::onNewNormal);
    _newInsaneGameButton = makeTapArea("newInsane");
    _newInsaneGameButton->triggered.add(this, &ProfileButton::onNewInsane);
    addChild(_newGameButton);
    addChild(_newInsaneGameButton);

    // The list takes the button pointers as they are now, so it has to be made after all six
    // buttons.
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{
        _bgButton, _deleteButton, _deleteConfirmButton, _deleteCancelButton, _newGameButton, _newInsaneGameButton});
    _rollOver->enabled = true;

    // This comes last because `applyLayers`, reached on both paths, uses the controls made above.
    // Without loaded saves the row stays without a record and looks like an empty slot.
    if (game::GameModel::gameSaves) {
        setSaveData(SaveSlots::get(*game::GameModel::gameSaves, _slotNumber));
    } else {
        applyLayers();
    }
}

void ProfileButton::destroy() {
    // Null if `init` has not run.
    if (_rollOver) {
        _rollOver->destroy();
    }
    saveSelected.removeAll();
    saveDeleted.removeAll();
    hearth::SizableGpuView::destroy();
}

// Keeps the picture's proportions: a picture of 800 by 160 in a row 600 wide gives a height of
// 120. It needs the row's button, so it can be called only after `init`.
double ProfileButton::rowHeight() const {
    const auto& art = _bgButton->upState();
    return viewWidth() * art->height() / art->width();
}

// Works from the width alone; the height comes from `rowHeight`, and the view's own height is not
// read. It can run any number of times, as each position is computed afresh from the width.
void ProfileButton::updateLayout() {
    const double width = viewWidth();
    const double height = rowHeight();
    _bgButton->setImageSize(width, height);

    place(*_numberText, width * NUMBER_X, 0, width * (STATS_X - NUMBER_X), height);
    _numberText->setFontSize(height * NUMBER_SIZE);
    place(*_wavesText, width * STATS_X, height * WAVES_Y, width * (ICON_X - STATS_X), height * STATS_SIZE);
    place(*_timeText, width * STATS_X, height * TIME_Y, width * (ICON_X - STATS_X), height * STATS_SIZE);
    const auto& icon = _coinSkull->texture();
    const double iconHeight = height * ICON_HEIGHT;
    // The width follows from the height, so the icon is not stretched. In a row 100 high it is 72
    // high and starts at 14.
    const double iconWidth = iconHeight * icon->width() / icon->height();
    _coinSkull->setWidth(iconWidth);
    _coinSkull->setHeight(iconHeight);
    _coinSkull->setPosition(width * ICON_X, (height - iconHeight) / 2);

    // Sizes a button to the common height in its picture's proportions and returns the resulting
    // width, which the placing from the right edge below needs.
    const auto sizeButton = [height](hearth::GpuButton& button) {
        const auto& art = button.upState();
        const double buttonHeight = height * BUTTON_HEIGHT;
        button.setImageSize(buttonHeight * art->width() / art->height(), buttonHeight);
        return buttonHeight * art->width() / art->height();
    };
    const double binWidth = sizeButton(*_deleteButton);
    const double buttonY = height * (1 - BUTTON_HEIGHT) / 2;
    _deleteButton->setPosition(width * (1 - BUTTON_MARGIN) - binWidth, buttonY);
    // The counts get what is left between the icon and the bin. With a row 1000 wide, an icon of
    // 70 and a bin of 60, they start at 620 + 15 + 70 = 705 and may take 975 - 60 - 705 = 210.
    const double countX = width * (ICON_X + COUNT_GAP) + iconWidth;
    const double countWidth = width * (1 - BUTTON_MARGIN) - binWidth - countX;
    // Gold takes the upper half of the icon's height and kills the lower, so each count stays
    // level with its half of the picture.
    place(*_goldText, countX, height / 2 - iconHeight / 2, countWidth, iconHeight / 2);
    place(*_killText, countX, height / 2, countWidth, iconHeight / 2);
    _goldText->setFontSize(height * STATS_SIZE);
    _killText->setFontSize(height * STATS_SIZE);

    const double cancelWidth = sizeButton(*_deleteCancelButton);
    const double confirmWidth = sizeButton(*_deleteConfirmButton);
    // Cancel ends at the same right edge as the bin, so a second press at that edge cancels
    // instead of deleting. Confirm is placed from cancel, and the question from confirm, so this
    // order must be kept.
    _deleteCancelButton->setPosition(width * (1 - BUTTON_MARGIN) - cancelWidth, buttonY);
    _deleteConfirmButton->setPosition(_deleteCancelButton->x() - width * CONFIRM_GAP - confirmWidth, buttonY);
    place(*_deleteText, width * CONFIRM_TEXT_X, 0, _deleteConfirmButton->x() - width * CONFIRM_TEXT_X, height);
    _deleteText->setFontSize(height * NEW_SIZE);

    place(*_newText, 0, 0, width / 2, height);
    _newText->setFontSize(height * NEW_SIZE);
    place(*_newInsaneText, width / 2, 0, width / 2, height);
    _newInsaneText->setFontSize(height * NEW_SIZE);
    for (const auto& [area, left] :
         {std::pair{_newGameButton, TAP_NORMAL_X}, std::pair{_newInsaneGameButton, TAP_INSANE_X}}) {
        area->setImageSize(width * TAP_WIDTH, height * TAP_HEIGHT);
        area->setPosition(width * left, height * (1 - TAP_HEIGHT) / 2);
    }

    // Only the first layout gets here; otherwise each resize would add another hint and another
    // filter.
    if (!_laidOut) {
        _laidOut = true;
        // Whether insane games are open is settled once, when the row is first shown.
        _insaneLocked = !(game::GameModel::gameSaves && game::GameModel::gameSaves->isInsaneUnlocked);
        // The filter takes the red out of the text without changing its colour value. The hint
        // goes in just below the first tap area, so both areas stay on top of it.
        if (_insaneLocked) {
            auto grey = std::make_shared<engine::ColorMatrixFilter>();
            grey->adjustSaturation(-1);
            _newInsaneText->setFilter(grey);
            _newInsaneDesc = text(Colors::TEXT_BROWN, engine::HAlign::Center);
            _newInsaneDesc->setText(hearth::getString("COMPLETE_STORY", true));
            addChildAt(_newInsaneDesc, childIndex(_newGameButton.get()));
        }
    }
    // Replaces the full-height place given to the insane text above. In a row 100 high its box
    // runs from 22 to 58, and the hint follows from 58 to 74.
    if (_insaneLocked) {
        const double insaneHeight = height * NEW_SIZE;
        place(*_newInsaneText, width / 2, height * INSANE_LOCKED_Y, width / 2, insaneHeight);
        place(*_newInsaneDesc, width / 2, height * INSANE_LOCKED_Y + insaneHeight, width / 2, height * HINT_SIZE);
    }
    // The texts are written before the faces are chosen. `applyLayers` must also run after the
    // hint is made, or a filled row would show the hint over its summary.
    refreshSummary();
    applyLayers();
}

// Switches the face but does not rewrite the summary texts; those change at the next
// `refreshSummary`, which `updateLayout` and `selectRecord` both call. Null makes the slot empty.
void ProfileButton::setSaveData(std::shared_ptr<game::SaveGameData> record) {
    _saveData = std::move(record);
    applyLayers();
}

// Copies the record into the texts and tints them, and the row's picture, red for an insane game.
// An empty slot has no summary to write, so just the tint is put back to white.
void ProfileButton::refreshSummary() {
    if (!_saveData) {
        _bgButton->background().setColor(0xFFFFFF);
        return;
    }
    const SlotSummary summary = SaveSlots::summarize(_slotNumber, *_saveData);
    _numberText->setText(summary.number);
    _wavesText->setText(summary.waves);
    _timeText->setText(summary.time);
    _goldText->setText(summary.gold);
    _killText->setText(summary.kills);
    const std::uint32_t color = summary.insane ? Colors::TEXT_BRIGHT_RED : Colors::TEXT_GREEN;
    _wavesText->setColor(color);
    _timeText->setColor(color);
    _bgButton->background().setColor(summary.insane ? Colors::TEXT_BRIGHT_RED : 0xFFFFFF);
}

// Exactly one face is shown: delete mode wins over both others, then a record means the summary,
// and no record means the offer. The row itself takes touches only with the summary, so a press
// beside the buttons of another face does nothing.
void ProfileButton::applyLayers() {
    const bool filled = _saveData != nullptr;
    _deleteLayer->setVisible(_deleteMode);
    const bool summary = filled && !_deleteMode;
    const bool offer = !filled && !_deleteMode;
    _normalLayer->setVisible(summary);
    _deleteButton->setVisible(summary);
    _newText->setVisible(offer);
    _newInsaneText->setVisible(offer);
    // Null before the first layout, and for good if insane games were open then.
    if (_newInsaneDesc) {
        _newInsaneDesc->setVisible(offer);
    }
    _newGameButton->setVisible(offer);
    _newInsaneGameButton->setVisible(offer);
    _bgButton->setTouchable(summary);
    // A deleted insane game would otherwise leave its red tint on the empty row.
    if (!filled) {
        _bgButton->background().setColor(0xFFFFFF);
    }
}

void ProfileButton::setDeleteMode(bool value) {
    _deleteMode = value;
    applyLayers();
}

// Tests the states in the same order as `applyLayers`, so focus is offered only controls that are
// visible.
std::vector<std::shared_ptr<engine::DisplayObject>> ProfileButton::focusButtons() const {
    if (_deleteMode) {
        return {_deleteConfirmButton, _deleteCancelButton};
    }
    if (_saveData) {
        return {_bgButton, _deleteButton};
    }
    return {_newGameButton, _newInsaneGameButton};
}

// The signal comes last because the dialog starts to close on it and counts on the slot being
// current already. Without loaded saves nothing is stored, but the signal is still sent.
void ProfileButton::selectRecord() {
    refreshSummary();
    if (game::GameModel::gameSaves) {
        SaveSlots::select(*game::GameModel::gameSaves, _slotNumber, _saveData);
    }
    saveSelected.dispatch();
}

void ProfileButton::onRowPressed() {
    // The row takes no touches in this mode, but a focus press still arrives through
    // `dispatchButtonEvent`. It backs out of the question and deletes nothing.
    if (_deleteMode) {
        setDeleteMode(false);
        refreshSummary();
        return;
    }
    // An empty row ignores the press: a new game starts only from its own two buttons.
    if (_saveData) {
        selectRecord();
    }
}

void ProfileButton::startNewGame(bool insane) {
    // The insane tap area stays active while locked, so the lock is enforced here; such a press
    // ends without a sound or a record. The flag is read afresh, while `_insaneLocked` keeps its
    // value from the first layout.
    if (insane && !(game::GameModel::gameSaves && game::GameModel::gameSaves->isInsaneUnlocked)) {
        return;
    }
    _saveData = SaveSlots::newGame(insane);
    applyLayers();
    selectRecord();
    game::Sounds::click();
}

// Only asks the question; the record stays until `onDeleteConfirm`.
void ProfileButton::onDelete() {
    setDeleteMode(true);
    game::Sounds::click();
}

void ProfileButton::onDeleteCancel() {
    setDeleteMode(false);
    game::Sounds::click();
}

void ProfileButton::onDeleteConfirm() {
    // Set directly, as `setSaveData` below applies the layers once for both changes and the row
    // goes straight to the new-game offer.
    _deleteMode = false;
    if (game::GameModel::gameSaves) {
        SaveSlots::remove(*game::GameModel::gameSaves, _slotNumber);
    }
    setSaveData(nullptr);
    game::Sounds::click();
    saveDeleted.dispatch();
    game::Analytics::flurryEvent("PROFILE_DELETED_SUCCESS");
}

}  // namespace screens
