/*
 * Lets the player fill a party from a grid of unit thumbs and keeps the save in step. `_selected`
 * is the truth: one entry for each party slot, null where it is empty, while the slot views, the
 * thumbs' marks and the counter are drawn from it. A tap runs through `onThumbTouch`, `clickThumb`
 * and `selectThumb`; a removal comes from a slot through `onRemoveClicked` and `removeThumb`. Both
 * end in `checkLoadout`, which renews the count that `isValid` reads, and then `saveToModel`. The
 * grid and the saved party wait for the first layout with a real size.
 */
#include "screens/shop/cards/ShopLoadoutPanel.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

// The party without the fourth slot; `enableExtraSlot` adds one to it.
constexpr int PARTY_SIZE = 3;
constexpr int COLUMNS_WITH_GUESTS = 5;
constexpr int COLUMNS = 4;
// In parts of the panel's height.
constexpr double THUMB_WIDTH_5 = 0.18;
constexpr double THUMB_WIDTH_4 = 0.22;
constexpr double GRID_TOP = 0.18;
constexpr double GRID_MAX_WIDTH = 0.9;  // of the panel's width
constexpr double TITLE_BAR_HEIGHT = 0.15;
constexpr double TITLE_BAR_HEIGHT_BIG = 0.12;
constexpr double SIDE_BAR_HEIGHT = 0.75;
constexpr double SIDE_BAR_DROP = 0.1;  // lower when there is no fourth slot to sell
// In thumb widths.
constexpr double COLUMN_PITCH = 1.1;
constexpr double ROW_PITCH_5 = 1.2;
constexpr double ROW_PITCH_4 = 1.07;
// In parts of the title bar's height.
constexpr double TITLE_SIZE_ENGLISH = 0.38;
constexpr double TITLE_SIZE = 0.28;
// In parts of the side bar.
constexpr double EXTRA_SLOT_TOP = 0.86;
constexpr double SLOT_WIDTH = 0.95;
constexpr double SLOT_HEIGHT = 0.275;
// The three slots stack without gaps from 0.075 to 0.075 + 3 * 0.275 = 0.9 of the side bar.
constexpr double FIRST_SLOT_TOP = 0.075;
// The side bar's wooden cap, in parts of the bar's height, and the count's size and margin in it.
constexpr double CAP_TOP = 0.011;
constexpr double CAP_HEIGHT = 0.058;
constexpr double COUNTER_SIZE = 0.9;      // of the cap's height
constexpr double COUNTER_MARGIN = 0.15;   // of the bar's width, at each end of the cap
constexpr double FOURTH_SLOT_FILL = 0.9;  // of the fourth slot's frame
constexpr double COUNTER_RIM_BLUR = 0.5;
constexpr double COUNTER_RIM_STRENGTH = 3;

}  // namespace

// The name uses the count before the slot joins the list, so the slots are called partySlot1,
// partySlot2 and so on. Size and place are left to `updateLayout`.
std::shared_ptr<ShopLoadoutSelectedThumb> ShopLoadoutPanel::makeSlot() {
    auto slot = engine::make<ShopLoadoutSelectedThumb>();
    slot->setName("partySlot" + std::to_string(_slots.size() + 1));
    slot->removeClicked.add(this, &ShopLoadoutPanel::onRemoveClicked);
    addChild(slot);
    _slots.push_back(slot);
    return slot;
}

void ShopLoadoutPanel::init() {
    SizableGpuView::init();
    setName("loadoutPanel");
    _bg = cardArt::panel();
    addChild(_bg);
    _sideBar = cardArt::image("sideBar");
    addChild(_sideBar);
    _titleBar = cardArt::image("title_bg");
    addChild(_titleBar);
    _counter = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_ALMOST_WHITE, engine::HAlign::Right,
                                           engine::VAlign::Center);
    // A dark rim keeps the green of a full party readable on the wooden cap.
    _counter->setFilter(std::make_shared<engine::GlowFilter>(0x000000, 1, COUNTER_RIM_BLUR, COUNTER_RIM_STRENGTH));
    addChild(_counter);
    // Made before the fourth slot is dealt with, because `enableExtraSlot` refreshes the roll-over
    // targets and the counter and needs both to exist.
    _rollOver = engine::make<hearth::RollOverHandler>();
    _selected.assign(PARTY_SIZE, nullptr);
    for (int i = 0; i < PARTY_SIZE; ++i) {
        makeSlot();
    }
    // The fourth slot is offered only after the campaign. A save that has bought it opens it at
    // once, without moving the focus; otherwise the panel waits for the slot to report the
    // purchase.
    if (game::GameModel::isCampaignComplete()) {
        _extraSlot = engine::make<ExtraLoadoutSlot>();
        addChild(_extraSlot);
        const auto& save = game::GameModel::currentSave();
        if (save && save->is4thSlotUnlocked) {
            _extraSlot->unlock(false);
            enableExtraSlot(false);
        } else {
            _extraSlot->unlocked.add(this, [this] { enableExtraSlot(true); });
        }
    }
    refreshFocusOrder();
    updateCounterText();
}

void ShopLoadoutPanel::destroy() {
    loadoutSelected.removeAll();
    focusOrderChanged.removeAll();
    if (_rollOver) {
        _rollOver->destroy();
    }
    for (const auto& slot : _slots) {
        slot->removeClicked.removeOwner(this);
    }
    if (_extraSlot) {
        _extraSlot->unlocked.removeOwner(this);
    }
    for (const auto& thumb : _thumbList) {
        thumb->touched.removeOwner(this);
        thumb->triggered.removeOwner(this);
    }
    _thumbList.clear();
    // These are plain pointers to thumbs that `_thumbList` shares ownership of, so the two lists
    // are emptied together.
    _selected.clear();
    _slots.clear();
    SizableGpuView::destroy();
}

// Full means that every entry is taken: 3 of 3 counts, but once the fourth slot is open the same
// three units are 3 of 4 and no longer do.
bool ShopLoadoutPanel::isValid() const {
    return _validCount == static_cast<int>(_selected.size());
}

ShopLoadoutSelectedThumb* ShopLoadoutPanel::slotView(int index) const {
    return index >= 0 && index < static_cast<int>(_slots.size()) ? _slots[static_cast<std::size_t>(index)].get()
                                                                 : nullptr;
}

const std::string& ShopLoadoutPanel::counterText() const {
    return _counter->text();
}

void ShopLoadoutPanel::refreshFocusOrder() {
    hearth::FocusTargets order;
    for (std::size_t i = 0; i < std::min<std::size_t>(_slots.size(), PARTY_SIZE); ++i) {
        order.push_back(_slots[i]);
    }
    // The fourth place in the order belongs to the party slot once it exists, and until then to
    // the frame that sells it.
    if (_slots.size() > PARTY_SIZE) {
        order.push_back(_slots[PARTY_SIZE]);
    } else if (_extraSlot) {
        order.push_back(_extraSlot);
    }
    for (const auto& thumb : _thumbList) {
        order.push_back(thumb);
    }
    // The roll-over handler gets its copy first, as the next line moves the list away.
    _rollOver->setTargets(hearth::RollOverTargets(order.begin(), order.end()));
    setFocusOrder(std::move(order));
}

// The leading targets come before the panel's own. The list holds its targets weakly, so the first
// one is locked and checked before it takes the focus.
void ShopLoadoutPanel::restoreFocus(bool selectDefault) {
    hearth::FocusTargets order = _leadingFocus;
    order.insert(order.end(), focusOrder().begin(), focusOrder().end());
    hearth::FocusLink::setTargets(order);
    if (selectDefault && !order.empty()) {
        if (auto first = order.front().lock()) {
            hearth::FocusLink::setFocus(first.get());
        }
    }
}

void ShopLoadoutPanel::updateLayout() {
    const double w = viewWidth();
    const double h = viewHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    _bg->setWidth(w);
    _bg->setHeight(h);

    const double barHeight = h * (game::GameInputs::bigPictureMode ? TITLE_BAR_HEIGHT_BIG : TITLE_BAR_HEIGHT);
    const auto& bar = _titleBar->texture();
    const double barAspect = bar->height() > 0 ? bar->width() / bar->height() : 6;
    _titleBar->setQuadSize(barHeight * barAspect, barHeight);
    _titleBar->setPosition((w - barHeight * barAspect) / 2, 0);
    // The title is drawn once, at the bar height of the first layout; later layouts only centre
    // it.
    if (!_title) {
        const double size = barHeight * (hearth::Strings::isEnglish ? TITLE_SIZE_ENGLISH : TITLE_SIZE);
        _title = hearth::GpuText::getStrokedText(hearth::getString("PARTY_SCREEN_TITLE", true), size,
                                                 game::Colors::TEXT_LIGHT_GREY);
        _title->setTouchable(false);
        addChild(_title);
    }
    _title->setPosition((w - _title->width()) / 2, (barHeight - _title->height()) / 2);

    const auto& side = _sideBar->texture();
    const double sideHeight = h * SIDE_BAR_HEIGHT;
    const double sideWidth = side->height() > 0 ? sideHeight * side->width() / side->height() : sideHeight * 0.4;
    _sideBar->setQuadSize(sideWidth, sideHeight);
    // The side bar starts at the panel's right edge and so hangs outside its width, as do the
    // counter and the slots placed from it.
    _sideBar->setPosition(w, _extraSlot ? 0 : h * SIDE_BAR_DROP);
    if (_extraSlot) {
        // The frame gets its width and place before its bounds are measured for the fourth unit
        // further down.
        _extraSlot->setSlotWidth(sideWidth);
        _extraSlot->setPosition(w, _sideBar->y() + sideHeight * EXTRA_SLOT_TOP);
    }
    // The count stands in the wooden cap on top of the side bar, whole.
    _counter->setBoxSize(sideWidth * (1 - 2 * COUNTER_MARGIN), sideHeight * CAP_HEIGHT);
    _counter->setFontSize(sideHeight * CAP_HEIGHT * COUNTER_SIZE);
    _counter->setPosition(w + sideWidth * COUNTER_MARGIN, _sideBar->y() + sideHeight * CAP_TOP);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto& slot = *_slots[i];
        slot.setSize(engine::toInt(sideWidth * SLOT_WIDTH), engine::toInt(sideHeight * SLOT_HEIGHT));
        // Slot 1, for one, starts at 0.075 + 0.275 = 0.35 of the bar's height, and half of the
        // unused 0.05 of the width is left on each side.
        slot.setPosition(w + sideWidth * (1 - SLOT_WIDTH) / 2,
                         _sideBar->y() + sideHeight * (FIRST_SLOT_TOP + SLOT_HEIGHT * static_cast<double>(i)));
    }
    if (_extraSlot && _slots.size() > PARTY_SIZE) {
        // The fourth unit stands in the frame that was sold for it.
        auto& fourth = *_slots[PARTY_SIZE];
        // The loop above has put the fourth slot below the third like any other; its place is now
        // taken from the frame instead, measured in the panel's own coordinates.
        const engine::Rect frame = _extraSlot->getBounds(this);
        const double height = std::min(sideHeight * SLOT_HEIGHT, frame.height * FOURTH_SLOT_FILL);
        fourth.setSize(engine::toInt(frame.width * FOURTH_SLOT_FILL), engine::toInt(height));
        fourth.setPosition(frame.x + frame.width * (1 - FOURTH_SLOT_FILL) / 2, frame.y + (frame.height - height) / 2);
    }

    if (!_built) {
        // Set before the restore, which dispatches `loadoutSelected`: a layout asked for by a
        // listener then only resizes the grid. The thumbs must exist first, since the saved kinds
        // are looked up among them.
        _built = true;
        createThumbs();
        restoreFromModel();
    } else {
        // The grid keeps its places; sizes follow the panel.
        createThumbs();
    }
}

// The first call makes the thumbs; every call sizes and places them, so it also serves as the
// grid's layout.
void ShopLoadoutPanel::createThumbs() {
    const bool guests = game::GameModel::enableIndieUnits;
    const int columns = guests ? COLUMNS_WITH_GUESTS : COLUMNS;
    const double h = viewHeight();
    // On a squarer screen the panel is narrow for its height: the grid then shrinks to stay inside it.
    const double fitting = viewWidth() * GRID_MAX_WIDTH / (COLUMN_PITCH * (columns - 1) + 1);
    // Five columns span 1.1 * 4 + 1 = 5.4 thumbs. A panel 1000 wide allows 900 / 5.4, about 167,
    // for each: at a height of 800 the thumb takes its 144, while at 1000 it would want 180 and is
    // held to 167.
    const double thumbWidth = std::min(h * (guests ? THUMB_WIDTH_5 : THUMB_WIDTH_4), fitting);
    const double rowPitch = thumbWidth * (guests ? ROW_PITCH_5 : ROW_PITCH_4);
    const double columnPitch = thumbWidth * COLUMN_PITCH;
    const bool first = _thumbList.empty();
    if (first) {
        for (const auto& item : game::GameModel::unitShopItems) {
            auto thumb = engine::make<ShopLoadoutThumb>(item);
            // The handler captures a plain pointer; a shared one would sit in the thumb's own
            // signal and keep the thumb alive.
            ShopLoadoutThumb* raw = thumb.get();
            thumb->touched.add(this, [this, raw](engine::TouchEvent& event) { onThumbTouch(raw, event); });
            thumb->triggered.add(this, &ShopLoadoutPanel::clickThumb);
            addChild(thumb);
            _thumbList.push_back(thumb);
        }
        // The slots' remove marks reach over the grid's edge.
        for (const auto& slot : _slots) {
            setChildIndex(slot.get(), numChildren() - 1);
        }
        // The thumbs have only now joined the list, so the order built in `init` lacks them.
        refreshFocusOrder();
    }
    const double gridWidth = columnPitch * (columns - 1) + thumbWidth;
    const double left = (viewWidth() - gridWidth) / 2;
    for (std::size_t i = 0; i < _thumbList.size(); ++i) {
        auto& thumb = *_thumbList[i];
        // Only the width is given; the height is read back from the thumb when it is placed.
        thumb.setSize(engine::toInt(thumbWidth), 0);
        // Filled row by row: with five columns, index 7 goes to column 2 of row 1, both counted
        // from 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Pivoted on its centre, so placed by it.
        thumb.setPosition(left + column * columnPitch + thumb.thumbWidth() / 2,
                          h * GRID_TOP + row * rowPitch + thumb.thumbHeight() / 2);
    }
}

// A saved kind goes to the slot of its own index. One that no thumb offers leaves its slot empty,
// and so does a repeat: a list of A, A, B fills the first and third slots. Nothing is written back
// to the save here.
void ShopLoadoutPanel::restoreFromModel() {
    const std::vector<std::string> saved = game::GameModel::lastLoadout();
    // A saved list longer than the party, or one that names a kind twice, fills what it can.
    for (std::size_t i = 0; i < saved.size() && i < _selected.size(); ++i) {
        for (const auto& thumb : _thumbList) {
            if (thumb->shopItem()->type != saved[i]) {
                continue;
            }
            if (std::find(_selected.begin(), _selected.end(), thumb.get()) == _selected.end()) {
                _selected[i] = thumb.get();
            }
            break;
        }
    }
    checkLoadout();
    updateThumbs();
}

void ShopLoadoutPanel::onThumbTouch(ShopLoadoutThumb* thumb, engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(thumb, engine::TouchPhase::Ended);
    if (!touch || touch->cancelled || isValid()) {
        return;
    }
    // The finger must lift over the thumb it touched; sliding off before letting go picks nothing.
    // Both sides of the test are in global coordinates.
    if (!thumb->getBounds(nullptr).contains({touch->globalX, touch->globalY})) {
        return;
    }
    clickThumb(thumb);
}

// Touches and the thumb's own `triggered` signal meet here. A locked or already chosen thumb is
// ignored, which keeps a kind from entering the party twice.
void ShopLoadoutPanel::clickThumb(ShopLoadoutThumb* thumb) {
    if (!thumb || thumb->isLocked() || thumb->isSelected()) {
        return;
    }
    thumb->setFilter(nullptr);
    selectThumb(thumb);
    game::Sounds::click();
}

void ShopLoadoutPanel::selectThumb(ShopLoadoutThumb* thumb) {
    // The `triggered` path has not passed the touch handler's check for a full party, so it is
    // made again here.
    if (isValid()) {
        return;
    }
    // The first gap is filled, not the end of the list: after the first of three units is removed,
    // the next pick takes the first slot.
    auto empty = std::find(_selected.begin(), _selected.end(), nullptr);
    if (empty == _selected.end()) {
        return;
    }
    *empty = thumb;
    thumb->setSelected(true);
    updateThumbs();
    // The count is renewed only after the entry is written, as `isValid` relies on it.
    checkLoadout();
    saveToModel();
}

// The slot must still know its type while the party entry is looked up, so it is blanked last.
// `removeThumb` does not redraw the slots, which is why that happens here.
void ShopLoadoutPanel::onRemoveClicked(ShopLoadoutSelectedThumb* slot) {
    if (slot->type()) {
        removeThumb(*slot->type());
    }
    slot->setType(std::nullopt);
}

// Empties the entry in place and leaves the others where they are, so the remaining units keep
// their slots. A type that no thumb has changes nothing and saves nothing.
void ShopLoadoutPanel::removeThumb(const std::string& type) {
    for (auto it = _thumbList.rbegin(); it != _thumbList.rend(); ++it) {
        ShopLoadoutThumb* thumb = it->get();
        if (thumb->shopItem()->followerType != type) {
            continue;
        }
        auto entry = std::find(_selected.begin(), _selected.end(), thumb);
        if (entry != _selected.end()) {
            *entry = nullptr;
        }
        thumb->setSelected(false);
        checkLoadout();
        saveToModel();
        return;
    }
}

// Brings the views in line with `_selected`. It only ever sets a thumb's mark; clearing one is up
// to `removeThumb`.
void ShopLoadoutPanel::updateThumbs() {
    for (const auto& thumb : _thumbList) {
        if (std::find(_selected.begin(), _selected.end(), thumb.get()) != _selected.end()) {
            thumb->setSelected(true);
        }
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        ShopLoadoutThumb* entry = i < _selected.size() ? _selected[i] : nullptr;
        _slots[i]->setType(entry ? std::optional<std::string>(entry->shopItem()->type) : std::nullopt);
    }
}

void ShopLoadoutPanel::checkLoadout() {
    // The count is stored before the dispatch, so a listener that asks `isValid` gets the same
    // answer as the signal carries.
    _validCount = static_cast<int>(std::count_if(_selected.begin(), _selected.end(), [](auto* t) { return t; }));
    loadoutSelected.dispatch(isValid());
    updateCounterText();
}

void ShopLoadoutPanel::updateCounterText() {
    // Two units in a party of three read "2/3"; at "3/3" the text turns green.
    _counter->setText(std::to_string(_validCount) + "/" + std::to_string(_selected.size()));
    _counter->setColor(isValid() ? game::Colors::TEXT_GREEN : game::Colors::TEXT_ALMOST_WHITE);
}

void ShopLoadoutPanel::saveToModel() {
    const auto& save = game::GameModel::currentSave();
    if (!save) {
        return;
    }
    save->lastLoadout.clear();
    // Gaps are not saved: a party of A, none, C is stored as A, C and comes back in the first two
    // slots.
    for (ShopLoadoutThumb* entry : _selected) {
        if (entry) {
            save->lastLoadout.push_back(entry->shopItem()->type);
        }
    }
    game::GameModel::saveGame();
}

// The party list grows before the slot is made, keeping the chosen units and adding an empty
// entry, so a full party of three becomes 3 of 4 and `loadoutSelected` reports false.
void ShopLoadoutPanel::enableExtraSlot(bool live) {
    _selected.resize(PARTY_SIZE + 1, nullptr);
    makeSlot();
    // When called from `init` the panel may have no size yet; the first layout then places the
    // slot.
    if (viewWidth() > 0) {
        updateLayout();
    }
    refreshFocusOrder();
    checkLoadout();
    // Only a purchase made while the panel is open has to hand the focus system the new order; it
    // follows `refreshFocusOrder`, whose result `restoreFocus` reads.
    if (live) {
        restoreFocus();
        focusOrderChanged.dispatch();
    }
}

void ShopLoadoutPanel::checkLocks() {
    for (const auto& thumb : _thumbList) {
        thumb->checkLock();
    }
}

}  // namespace screens
