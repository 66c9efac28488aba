#pragma once
/// The face of a shop card that the strip shows: the upgrade's art on its coloured ground, its name, its level
/// stars and its price, whose plate turns dark while the gold falls short. A unit not yet hired wears a
/// "for hire" band until its first purchase.

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/model/ShopItemData.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/FillTexture.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/StarBar.h"

namespace screens {

class ShopCard;

class ShopCardFront final : public hearth::SizableGpuView {
public:
    explicit ShopCardFront(std::shared_ptr<game::ShopItemData> item, ShopCard* parentCard = nullptr);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The price text and the frame's bottom plate, from the gold and the item's level.
    void updateBuyButton();
    /// The stars, the for-hire band and the price, on every change of gold.
    void updateData();

    bool isSelected() const;
    void setSelected(bool value);

    /// Those of the frame.
    double frameWidth() const;
    double frameHeight() const;

    const std::string& priceText() const;
    bool priceAffordable() const { return _affordable; }
    bool hasForHireOverlay() const { return _forHire != nullptr; }
    StarBar* starBar() const { return _starBar.get(); }

private:
    void onUnitPurchased(std::string type);

    std::shared_ptr<game::ShopItemData> _item;
    ShopCard* _parentCard;
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Image> _glow;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<hearth::FillTexture> _frame;
    std::shared_ptr<engine::Image> _forHire;
    std::shared_ptr<engine::TextField> _forHireText;
    std::shared_ptr<engine::TextField> _price;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<StarBar> _starBar;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    bool _affordable = false;
};

}  // namespace screens
