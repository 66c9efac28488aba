#pragma once
/// A button of the solo panel with its gem: a power solo's picture, or (`SoloUnitButton`) a summon card with the
/// party unit's portrait. It is full once the hero holds its note cost and its kind of solo is allowed; a full
/// button takes presses, and until then a dark veil shows how much of the cost is still missing.

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/views/SizableGpuView.h"

namespace game {

class GemCounter;
class ShopItemData;

class SoloButton : public hearth::SizableGpuView {
public:
    SoloButton(std::shared_ptr<engine::Image> image, std::shared_ptr<GemCounter> gem);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The share of the cost that the hero holds, 0 to 1 (NaN before the first).
    double percentFull() const { return _percentFull; }
    void setPercentFull(double value);
    /// Full: the hero holds the whole cost and the kind is allowed.
    bool isFull() const { return _enabled; }
    void showOverlay(bool value);
    bool overlayShown() const;

    /// Places the button and its gem, in the panel's bar.
    void setPosition(double x, double y);

    /// The button became full or stopped being full.
    engine::Signal<> enableChanged;
    const std::shared_ptr<GemCounter>& gem() const { return _gem; }
    /// How far the gem stands above the button, in gem heights.
    double yOffset = 1;

    /// The picture's (or the card's) size on the panel.
    virtual double buttonWidth() const;
    virtual double buttonHeight() const;
    const engine::Image& image() const { return *_image; }
    const engine::Image& overlay() const { return *_overlay; }
    const engine::Image& overlay2() const { return *_overlay2; }

protected:
    /// The overlays' size: the picture's, or the card's.
    virtual void layOutOverlays(double width, double height);
    /// The lower veil covers the share of the cost still missing.
    void setPercentFullLayout();

    std::shared_ptr<engine::Image> _image;
    std::shared_ptr<engine::Image> _overlay;
    std::shared_ptr<engine::Image> _overlay2;
    std::shared_ptr<GemCounter> _gem;
    std::shared_ptr<hearth::RollOverHandler> _rollOverHandler;
    double _percentFull;
    bool _enabled = false;
};

/// A summon card: the party unit's portrait standing out of its card, above and below.
class SoloUnitButton final : public SoloButton {
public:
    SoloUnitButton(std::shared_ptr<ShopItemData> item, std::shared_ptr<GemCounter> gem);
    void init() override;
    void updateLayout() override;

    const std::string& followerType() const;
    const std::shared_ptr<ShopItemData>& shopItem() const { return _shopItem; }
    double buttonWidth() const override;
    double buttonHeight() const override;
    /// Also shows or hides the gem.
    void setShown(bool value);

private:
    std::shared_ptr<ShopItemData> _shopItem;
    std::shared_ptr<engine::Image> _bg;
};

}  // namespace game
