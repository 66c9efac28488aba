#pragma once
/// One follower in the party view's grid: its head-shot in a frame. A unit the save has not unlocked or hired
/// is a dark silhouette that cannot be picked; one already in the party is greyed and shrunk.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "game/model/ShopItemData.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopLoadoutThumb final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    explicit ShopLoadoutThumb(std::shared_ptr<game::ShopItemData> item) : _item(std::move(item)) {}
    void init() override;
    void destroy() override;
    void updateLayout() override;
    /// A focus press: the same as a tap.
    void dispatchButtonEvent() override { triggered.dispatch(this); }

    /// Locked while the save has not unlocked the kind or has not hired it; a selected thumb keeps its state.
    void checkLock();
    bool isLocked() const { return _locked; }
    bool isSelected() const { return _selected; }
    void setSelected(bool value);

    const std::shared_ptr<game::ShopItemData>& shopItem() const { return _item; }
    /// The frame's region name now.
    const std::string& frameName() const { return _frameName; }
    /// Those of the frame.
    double thumbWidth() const;
    double thumbHeight() const;

    engine::Signal<ShopLoadoutThumb*> triggered;

private:
    void showFrame(const std::string& name);
    void refreshCache();

    std::shared_ptr<game::ShopItemData> _item;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _frame;
    std::shared_ptr<engine::Image> _headShot;
    std::string _frameName;
    bool _locked = false;
    bool _selected = false;
    engine::TweenId _scaleTween = 0;
};

}  // namespace screens
