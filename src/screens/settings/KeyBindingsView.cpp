/*
 * Lets the player give actions new keys on a working copy of the bindings, which goes back to
 * game::KeyBindings only on Apply. A click on a row makes it current, the next named key pressed
 * is bound to it, and updateBinders rewrites the texts from the copy. The rows, the copy and the
 * current index are shared by these steps; an index of -1 means that no row waits for a key. The
 * buttons for applying and discarding end in close(), which announces the end and then calls
 * destroy() to remove the key listener.
 */
#include "screens/settings/KeyBindingsView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace screens {

namespace {
// The sheet: two columns of seven rows; it is scaled to the view as a whole.
constexpr int ROWS_PER_COLUMN = 7;
constexpr const char* SHEET_PICTURE = "KeyboardBindings";
constexpr const char* ROW_PICTURE = "KeyBindingRenderer";
constexpr const char* SELECTED_ROW_PICTURE = "KeyBindingRenderer_selected";
constexpr std::uint32_t SHEET_COLOR = 0x3E3931;
constexpr std::uint32_t ROW_COLOR = 0x23221F;
constexpr std::uint32_t KEY_COLOR = 0xE5D022;
constexpr double SHEET_HEIGHT = 0.6;  // of the view's height
// The selected row's glow.
constexpr std::uint32_t GLOW_COLOR = 0x00FF55;
constexpr double GLOW_BLUR = 6;
constexpr double GLOW_STRENGTH = 3;
// The buttons: their height in parts of the screen's height, the caption in parts of that.
constexpr double BUTTON_HEIGHT = 0.07;
constexpr double CAPTION_SIZE = 0.28;
constexpr double BUTTON_STEP = 1.1;  // in button widths, from one left edge to the next
constexpr double BUTTON_ASPECT = 3.6;
// Before the action binder, which drives the focus and the match's controls.
constexpr int KEY_PRIORITY = 0;

/// The sheet's rows and their actions, in the sheet's order.
const std::pair<const char*, const char*> ROWS[] = {
    {"bindingLeft", "moveLeft"},       {"bindingRight", "moveRight"},   {"bindingUp", "moveUp"},
    {"bindingDown", "moveDown"},       {"bindingZoomIn", "zoomIn"},     {"bindingZoomOut", "zoomOut"},
    {"bindingStun", "stunSolo"},       {"bindingAttack", "attackSolo"}, {"bindingSpeed", "speedSolo"},
    {"bindingDefence", "defenceSolo"}, {"bindingSummon1", "summon1"},   {"bindingSummon2", "summon2"},
    {"bindingSummon3", "summon3"},     {"bindingSummon4", "summon4"},
};

// Maps key codes to the names shown on the sheet, built once on the first call. It also decides
// what can be bound: onKeyDown ignores a code that has no name here.
const std::map<int, std::string>& keyNames() {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> table = {
            {8, "BACKSPACE"},
            {9, "TAB"},
            {13, "ENTER"},
            {16, "SHIFT"},
            {17, "CONTROL"},
            {18, "ALTERNATE"},
            {20, "CAPS_LOCK"},
            {27, "ESCAPE"},
            {32, "SPACE"},
            {33, "PAGE_UP"},
            {34, "PAGE_DOWN"},
            {35, "END"},
            {36, "HOME"},
            {37, "LEFT"},
            {38, "UP"},
            {39, "RIGHT"},
            {40, "DOWN"},
            {45, "INSERT"},
            {46, "DELETE"},
            {106, "NUMPAD_MULTIPLY"},
            {107, "NUMPAD_ADD"},
            {108, "NUMPAD_ENTER"},
            {109, "NUMPAD_SUBTRACT"},
            {110, "NUMPAD_DECIMAL"},
            {111, "NUMPAD_DIVIDE"},
            {186, "SEMICOLON"},
            {187, "EQUAL"},
            {188, "COMMA"},
            {189, "MINUS"},
            {190, "PERIOD"},
            {191, "SLASH"},
            {192, "BACKQUOTE"},
            {219, "LEFTBRACKET"},
            {220, "BACKSLASH"},
            {221, "RIGHTBRACKET"},
            {222, "QUOTE"},
        };
        // The main digits run from 48 and the number pad's from 96, so 7 is code 55 and NUMPAD_7
        // is code 103.
        for (int digit = 0; digit < 10; ++digit) {
            table[48 + digit] = std::to_string(digit);
            table[96 + digit] = "NUMPAD_" + std::to_string(digit);
        }
        // Letters are consecutive from 65: code 67 is C.
        for (int letter = 0; letter < 26; ++letter) {
            table[65 + letter] = std::string(1, static_cast<char>('A' + letter));
        }
        // Codes 112 to 126 become F1 to F15, hence the one added to the index.
        for (int key = 0; key < 15; ++key) {
            table[112 + key] = "F" + std::to_string(key + 1);
        }
        return table;
    }();
    return names;
}

/// The wide button of that name; over a match, where the title's pictures are not loaded, the pause dialog's
/// plaque of that colour; else a plain swatch.
std::shared_ptr<engine::Texture> buttonTexture(const std::string& name, const std::string& matchName,
                                               std::uint32_t color) {
    // The list is in order of preference: a name that throws is passed over for the next, and the
    // swatch is reached when neither is found.
    for (const std::string& candidate : {name, matchName}) {
        try {
            return hearth::Textures::getTexture(candidate);
        } catch (const engine::Error&) {
            continue;
        }
    }
    return hearth::Textures::getColor(color);
}
}  // namespace

// Splits an action's name before each capital or digit and joins the words in upper case: moveLeft
// becomes MOVE LEFT and summon1 becomes SUMMON 1. Two digits in a row would be two words, and an
// empty name gives an empty label.
std::string KeyBindingsView::labelOf(const std::string& action) {
    std::vector<std::string> words;
    for (char c : action) {
        // The casts keep a negative char out of isupper and isdigit, for which it would be
        // undefined behaviour.
        const bool starts = std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
        // The first character opens a word even in lower case; without that, back() would be
        // called on an empty vector.
        if (words.empty() || starts) {
            words.emplace_back();
        }
        words.back() += c;
    }
    std::string label;
    for (const std::string& word : words) {
        label += (label.empty() ? "" : " ") + word;
    }
    return hearth::toUpperCase(label);
}

// An unknown code gives an empty string, which serves both as a blank on the sheet and as the sign
// that a key cannot be bound.
std::string KeyBindingsView::keyName(int code) {
    const auto found = keyNames().find(code);
    return found != keyNames().end() ? found->second : std::string();
}

// Copies the bindings and builds the rows before updateBinders fills them in. The button layer is
// created before makeButton adds to it, and it joins the view after the sheet, so it lies above
// it.
void KeyBindingsView::init() {
    hearth::SizableGpuView::init();
    if (keyboard != nullptr) {
        // The listener captures this view, so its id is kept for destroy() to remove it.
        _keyListener = keyboard->add(
            this,
            [this](engine::KeyEvent& event) {
                if (event.isDown()) {
                    onKeyDown(event);
                }
            },
            KEY_PRIORITY, true);
    }
    // One unit square, scaled in updateLayout to the view's size.
    _underlay = engine::make<engine::Quad>(1, 1, 0x000000);
    addChild(_underlay);
    _layer = engine::make<engine::Sprite>();
    _bindings = game::KeyBindings::bindingsByAction();
    buildSheet();
    addChild(_layer);
    updateBinders();

    _applyButton = makeButton("ButtonBgWide-Green", "BTN_SAVE", "applyButton");
    _applyButton->triggered.add(this, &KeyBindingsView::onApplyClicked);
    _resetButton = makeButton("ButtonBgWide-Grey", "BTN_RESET_DEFAULTS", "resetButton");
    _resetButton->triggered.add(this, &KeyBindingsView::onResetClicked);
    _discardButton = makeButton("ButtonBgWide-Red", "BTN_CANCEL", "discardButton");
    _discardButton->triggered.add(this, &KeyBindingsView::onDiscardClicked);
    _rollOver =
        engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_applyButton, _resetButton, _discardButton});
    setFocusOrder({_applyButton, _resetButton, _discardButton});
    restoreFocus();
}

namespace {
/// The key sheet's picture and the places of its rows, or, without the picture, a plain sheet drawn to match.
struct SheetLayout {
    // These measures are in the sheet's own units; the sheet is scaled as a whole in updateLayout.
    double width;
    double height;
    // The left edge of each column. Two entries, so the sheet has room for fourteen rows.
    double columnX[2];
    double firstRowY;
    // From the top of one row to the top of the next. It is smaller than rowHeight, 100 against
    // 116, so neighbouring rows overlap by 16.
    double rowStep;
    double rowWidth;
    double rowHeight;
    double labelX;
    // Measured from the row's left edge, as labelX is.
    double keyCentreX;
};

// The drawn sheet's rows lie where the picture's do.
constexpr SheetLayout SHEET = {1400, 900, {66, 706}, 156, 100, 628, 116, 44, 519};
constexpr double SHEET_LABEL_SIZE = 36;
constexpr double KEY_CAP_WIDTH = 150;
constexpr double KEY_TEXT_WIDTH = 120;  // inside the cap's light face, so that a long key name keeps clear of its rim
constexpr double PLATE_INSET = 10;

// Gives null for a missing picture, which tells the caller to draw a plain shape instead.
std::shared_ptr<engine::Texture> optionalPicture(const char* name) {
    try {
        return hearth::Textures::getTexture(name);
    } catch (const engine::Error&) {
        return nullptr;
    }
}
}  // namespace

// Makes one Row for each entry of ROWS, in the same order, so a row's index in _rows is also its
// place in that table. The texts stay empty until updateBinders runs.
void KeyBindingsView::buildSheet() {
    _sheet = engine::make<engine::Sprite>();
    _sheet->setName("keyboardBindings");
    if (auto picture = optionalPicture(SHEET_PICTURE)) {
        // The places of the rows are the full-size picture's.
        auto image = engine::make<engine::Image>(std::move(picture));
        image->setWidth(SHEET.width);
        image->setHeight(SHEET.height);
        _sheet->addChild(image);
    } else {
        _sheet->addChild(engine::make<engine::Quad>(SHEET.width, SHEET.height, SHEET_COLOR));
    }
    // Both pictures are kept in members because showSelected swaps between them later; either may
    // be null.
    _rowPicture = optionalPicture(ROW_PICTURE);
    _selectedRowPicture = optionalPicture(SELECTED_ROW_PICTURE);
    int index = 0;
    for (const auto& [rowName, action] : ROWS) {
        Row row;
        row.action = action;
        row.row = engine::make<engine::Sprite>();
        row.row->setName(rowName);
        if (_rowPicture) {
            auto plate = engine::make<engine::Image>(_rowPicture);
            plate->setWidth(SHEET.rowWidth);
            plate->setHeight(SHEET.rowHeight);
            row.bindingButtonBg = plate;
        } else {
            // A plate of the sheet's own row height, with the gap between rows kept.
            auto plate = engine::make<engine::Quad>(SHEET.rowWidth - 2 * PLATE_INSET, SHEET.rowStep - 2 * PLATE_INSET,
                                                    ROW_COLOR);
            // The drawn plate is 100 - 2 * 10 = 80 high and sits at (116 - 80) / 2 = 18, which
            // leaves 20 between the plates of neighbouring rows.
            plate->setPosition(PLATE_INSET, (SHEET.rowHeight - plate->quadHeight()) / 2);
            row.bindingButtonBg = plate;
        }
        row.bindingButtonBg->setName("bindingButtonBg");
        // The label ends where the key cap begins: 519 - 75 - 44 = 400.
        const double labelWidth = SHEET.keyCentreX - KEY_CAP_WIDTH / 2 - SHEET.labelX;
        // Dark on the picture's cream plates, light on the drawn dark ones.
        const std::uint32_t ink = _rowPicture ? game::Colors::TEXT_ALMOST_BLACK : 0xFFFFFF;
        row.bindingText = hearth::GpuText::getRegular(labelWidth, SHEET_LABEL_SIZE, ink, engine::HAlign::Left,
                                                      engine::VAlign::Center);
        // The box takes the full row height, so that vertical centring puts the text in the middle
        // of the plate.
        row.bindingText->setBoxSize(labelWidth, SHEET.rowHeight);
        row.bindingText->setPosition(SHEET.labelX, 0);
        row.keyText = hearth::GpuText::getRegular(KEY_TEXT_WIDTH, SHEET_LABEL_SIZE, _rowPicture ? ink : KEY_COLOR,
                                                  engine::HAlign::Center, engine::VAlign::Center);
        // A long name such as NUMPAD_MULTIPLY stays on one line and shrinks to the cap instead of
        // wrapping.
        row.keyText->setWordWrap(false);
        row.keyText->setShrinkToFit(true);
        row.keyText->setBoxSize(KEY_TEXT_WIDTH, SHEET.rowHeight);
        row.keyText->setPosition(SHEET.keyCentreX - KEY_TEXT_WIDTH / 2, 0);
        // A click anywhere on the row is the row's.
        row.bindingText->setTouchable(false);
        row.keyText->setTouchable(false);
        row.row->addChild(row.bindingButtonBg);
        row.row->addChild(row.bindingText);
        row.row->addChild(row.keyText);
        const int column = index / ROWS_PER_COLUMN;
        const int line = index % ROWS_PER_COLUMN;
        row.row->setPosition(SHEET.columnX[column], SHEET.firstRowY + line * SHEET.rowStep);
        // The handler captures the index and looks the row up when touched. A reference would not
        // do, as the local row is moved into _rows and the vector may move its elements while
        // growing.
        row.row->touched.add(this, [this, index](engine::TouchEvent& event) {
            if (event.getTouch(_rows[static_cast<std::size_t>(index)].row.get(), engine::TouchPhase::Ended)) {
                setCurrentBinder(index);
            }
        });
        _sheet->addChild(row.row);
        // Moved last, once nothing more is needed from the local row.
        _rows.push_back(std::move(row));
        ++index;
    }
    addChild(_sheet);
}

std::shared_ptr<hearth::GpuButton> KeyBindingsView::makeButton(const std::string& texture, const std::string& key,
                                                               const std::string& name) {
    // The name picks the colours of both fallbacks, so the names passed by init must match these
    // two; another name gets grey.
    const bool apply = name == "applyButton";
    const bool discard = name == "discardButton";
    const std::uint32_t swatch = apply ? 0x619D44 : discard ? 0xC63030 : 0x8A8A8A;
    const std::string plaque = apply ? "hud/ButtonBgGreen" : discard ? "hud/ButtonBgRed" : "hud/ButtonBgGrey";
    auto button = engine::make<hearth::GpuButton>(buttonTexture(texture, plaque, swatch),
                                                  hearth::toUpperCase(hearth::Strings::getString(key)));
    button->setName(name);
    button->setFontName(hearth::GpuText::regularFontName());
    button->setFontColor(game::Colors::TEXT_ALMOST_BLACK);
    _layer->addChild(button);
    return button;
}

// Rewrites the texts from _bindings and has to follow each change to it. An action without a key,
// or with a code that has no name, shows a blank.
void KeyBindingsView::updateBinders() {
    for (Row& row : _rows) {
        row.bindingText->setText(labelOf(row.action));
        const auto found = _bindings.find(row.action);
        row.keyText->setText(found != _bindings.end() ? keyName(found->second) : std::string());
    }
}

// Moves the highlight. The old row is cleared before the new one is marked, so choosing the
// current row again leaves it marked. The index must be -1 for none or a valid place in _rows.
void KeyBindingsView::setCurrentBinder(int index) {
    if (_current >= 0) {
        showSelected(_rows[static_cast<std::size_t>(_current)], false);
    }
    _current = index;
    if (_current >= 0) {
        showSelected(_rows[static_cast<std::size_t>(_current)], true);
    }
}

void KeyBindingsView::showSelected(Row& row, bool selected) {
    // The plate is an Image only where the row picture was found; for a drawn plate the cast gives
    // null and the glow alone marks the row.
    auto* image = dynamic_cast<engine::Image*>(row.bindingButtonBg.get());
    if (image != nullptr && _rowPicture && _selectedRowPicture) {
        image->setTexture(selected ? _selectedRowPicture : _rowPicture);
    }
    // A null filter takes the glow off again.
    row.bindingButtonBg->setFilter(
        selected ? std::make_shared<engine::GlowFilter>(GLOW_COLOR, 1, GLOW_BLUR, GLOW_STRENGTH) : nullptr);
}

// An action that is not on the sheet leaves the selection as it was.
void KeyBindingsView::selectAction(const std::string& action) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].action == action) {
            setCurrentBinder(static_cast<int>(i));
        }
    }
}

std::string KeyBindingsView::selectedAction() const {
    return _current >= 0 ? _rows[static_cast<std::size_t>(_current)].action : std::string();
}

// Binds the pressed key to the current row. With no row chosen, or a key that has no name, the
// event is left alone and goes on to other listeners.
void KeyBindingsView::onKeyDown(engine::KeyEvent& event) {
    if (_closed || _current < 0 || keyName(event.code).empty()) {
        return;
    }
    const std::string action = selectedAction();
    const auto own = _bindings.find(action);
    // Read before the map changes. Zero stands for no key; it has no name, so it shows as a blank.
    const int oldKey = own != _bindings.end() ? own->second : 0;
    // Whoever held the key takes this action's old one: the two swap.
    for (auto& [other, key] : _bindings) {
        // With moveLeft on 37 and moveUp on 38, pressing 38 for moveLeft gives moveUp 37. If the
        // action had no key, the former holder is left with 0. Pressing the action's own key
        // changes nothing.
        if (key == event.code) {
            key = oldKey;
        }
    }
    // Must come after the loop, which would otherwise find this new entry and set it back to the
    // old key.
    _bindings[action] = event.code;
    updateBinders();
    // One press binds one key; another change needs another click on a row.
    setCurrentBinder(-1);
    // Keeps the press that was just bound from also acting as a control for the listeners that
    // come after.
    event.stop();
    event.cancel();
}

void KeyBindingsView::onApplyClicked() {
    if (_closed) {
        return;
    }
    // Hands the edited copy over whole; until here the game's bindings are untouched.
    game::KeyBindings::updateBindings(_bindings);
    game::Sounds::click();
    close();
}

void KeyBindingsView::onResetClicked() {
    game::Sounds::click();
    // Replaces the working copy only, so the defaults still need Apply and can be discarded. A
    // chosen row stays chosen.
    _bindings = game::KeyBindings::getDefaultBindings();
    updateBinders();
}

void KeyBindingsView::onDiscardClicked() {
    game::Sounds::click();
    close();
}

void KeyBindingsView::close() {
    if (_closed) {
        return;
    }
    // Set first, so that a listener of `closed` that calls close() again returns at once.
    _closed = true;
    removeFromParent();
    if (_sheet) {
        _sheet->removeFromParent();
    }
    // Has to come before destroy(), which removes the listeners of this signal.
    closed.dispatch();
    destroy();
}

void KeyBindingsView::destroy() {
    // Also set here, for a view destroyed without close(), so that later key presses and layouts
    // do nothing.
    _closed = true;
    if (keyboard != nullptr && _keyListener != 0) {
        keyboard->remove(_keyListener);
        // Zero means no listener, so a second call does not remove it twice.
        _keyListener = 0;
    }
    if (_rollOver) {
        _rollOver->destroy();
    }
    closed.removeAll();
    hearth::SizableGpuView::destroy();
}

// Sizes the button row and the sheet separately, then centres the two as one block. It waits for
// the view to have a width.
void KeyBindingsView::updateLayout() {
    if (_closed || viewWidth() <= 0) {
        return;
    }
    _underlay->setScaleX(viewWidth());
    _underlay->setScaleY(viewHeight());

    const int screen = hearth::DeviceUtils::screenHeight() > 0 ? hearth::DeviceUtils::screenHeight() : viewHeight();
    const double height = engine::toInt(BUTTON_HEIGHT * screen);
    const double caption = engine::toInt(height * CAPTION_SIZE) * (hearth::Textures::hiRes() ? 2 : 1);
    double x = 0;
    for (const auto& button : {_applyButton, _resetButton, _discardButton}) {
        const auto& texture = *button->upState();
        // A texture that is not wider than high, such as a square one, gets the standard button
        // shape.
        const double aspect = texture.height() > 0 && texture.width() > texture.height()
                                  ? texture.width() / texture.height()
                                  : BUTTON_ASPECT;
        button->setImageSize(height * aspect, height);
        button->setFontSize(caption);
        button->setPosition(x, 0);
        // The step includes a tenth of a width as the gap: buttons of 200 stand at 0, 220 and 440,
        // and the row is 640 wide.
        x += button->width() * BUTTON_STEP;
    }
    // Relies on the discard button being the last one placed.
    const double rowWidth = _discardButton->x() + _discardButton->width();
    // The row may not be wider than the view.
    const double rowScale = std::min(1.0, 0.95 * viewWidth() / rowWidth);
    _layer->setScale(rowScale);
    const double rowHeight = height * rowScale;

    // The sheet's width and height include its scale, so the last layout's scale is taken off
    // before they are measured.
    _sheet->setScale(1);
    // The tighter limit wins: 1400 by 900 in a view of 1920 by 1080 gets min(0.72, 1.303) = 0.72
    // and is then 1008 by 648.
    const double sheetScale =
        std::min(SHEET_HEIGHT * viewHeight() / _sheet->height(), 0.95 * viewWidth() / _sheet->width());
    _sheet->setScale(sheetScale);
    const double sheetHeight = _sheet->height();
    // The block is the sheet, a gap as high as the buttons, and the buttons. With a sheet of 648
    // and buttons of 70 in a view 1080 high, the sheet starts at 146 and the buttons at 864.
    const double top = (viewHeight() - (sheetHeight + 2 * rowHeight)) / 2;
    _sheet->setPosition((viewWidth() - _sheet->width()) / 2, top);
    _layer->setPosition((viewWidth() - rowWidth * rowScale) / 2, top + sheetHeight + rowHeight);
}

}  // namespace screens
