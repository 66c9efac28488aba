#pragma once
/// The party view's panel: every follower as a thumb in a grid and, beside it, the party's slots with a counter.
/// The player picks the followers that the next match can summon; the party is saved at every change and
/// restored when the panel is built. After the campaign a fourth slot can be bought.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ExtraLoadoutSlot.h"
#include "screens/shop/cards/ShopLoadoutSelectedThumb.h"
#include "screens/shop/cards/ShopLoadoutThumb.h"

namespace engine {
class TouchEvent;
}

namespace screens {

class ShopLoadoutPanel final : public hearth::SizableGpuView {
public:
    void init() override;
    void destroy() override;
    /// The first layout also builds the grid and restores the saved party.
    void updateLayout() override;

    /// Every slot is filled: three of three, or four of four once the fourth slot is bought.
    bool isValid() const;
    int validCount() const { return _validCount; }
    void checkLocks();

    const std::vector<std::shared_ptr<ShopLoadoutThumb>>& thumbList() const { return _thumbList; }
    /// The party, one entry a slot; null for an empty slot.
    const std::vector<ShopLoadoutThumb*>& selectedThumbs() const { return _selected; }
    /// Slot views 1 to 4; the fourth is null until the fourth slot is enabled.
    ShopLoadoutSelectedThumb* slotView(int index) const;
    const std::shared_ptr<ExtraLoadoutSlot>& extraUnitSlot() const { return _extraSlot; }
    const std::string& counterText() const;

    /// Picks a thumb as a touch or a focus press does.
    void clickThumb(ShopLoadoutThumb* thumb);

    /// The host's own controls (Play and Back), kept in front of the panel's whenever the panel hands its focus
    /// order to the focus manager itself, as after the fourth slot is bought.
    void setLeadingFocus(hearth::FocusTargets controls) { _leadingFocus = std::move(controls); }
    void restoreFocus(bool selectDefault = false) override;

    engine::Signal<bool> loadoutSelected;
    /// The focus order changed: the fourth slot took the gem's place.
    engine::Signal<> focusOrderChanged;

private:
    void createThumbs();
    void restoreFromModel();
    void selectThumb(ShopLoadoutThumb* thumb);
    void removeThumb(const std::string& type);
    void onRemoveClicked(ShopLoadoutSelectedThumb* slot);
    void onThumbTouch(ShopLoadoutThumb* thumb, engine::TouchEvent& event);
    void updateThumbs();
    void checkLoadout();
    void updateCounterText();
    void saveToModel();
    void enableExtraSlot(bool live);
    void refreshFocusOrder();
    std::shared_ptr<ShopLoadoutSelectedThumb> makeSlot();

    std::shared_ptr<engine::NineSliceImage> _bg;
    std::shared_ptr<engine::Image> _sideBar;
    std::shared_ptr<engine::Image> _titleBar;
    std::shared_ptr<engine::Image> _title;
    std::shared_ptr<engine::TextField> _counter;
    std::vector<std::shared_ptr<ShopLoadoutSelectedThumb>> _slots;
    std::shared_ptr<ExtraLoadoutSlot> _extraSlot;
    std::vector<std::shared_ptr<ShopLoadoutThumb>> _thumbList;
    std::shared_ptr<engine::Sprite> _grid;
    std::vector<ShopLoadoutThumb*> _selected;
    hearth::FocusTargets _leadingFocus;
    /// Hovering a thumb or a slot moves the focus to it.
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    int _validCount = 0;
    bool _built = false;
};

}  // namespace screens
