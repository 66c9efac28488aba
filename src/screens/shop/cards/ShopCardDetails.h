#pragma once
/// The panel that slides out beside an open card: the upgrade's name, its description and, under "Next Level",
/// what it gives now and after the next purchase. Its close button unrolls below it and closes the card.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/text/TextField.h"
#include "game/model/ShopItemData.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/FillTexture.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ShopCardHeroStats.h"
#include "screens/shop/cards/ShopCardStats.h"
#include "screens/shop/cards/ShopCloseButton.h"

namespace screens {

class ShopCardDetails final : public hearth::SizableGpuView {
public:
    explicit ShopCardDetails(std::shared_ptr<game::ShopItemData> item) : _item(std::move(item)) {}
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The current and next values, handed to the stats view.
    void updateStats();
    void setSoldOut(bool value);
    bool isSoldOut() const { return _soldOut; }
    /// The close button's entrance.
    void transitionIn() override;

    /// The frame's width.
    double frameWidth() const;
    double frameHeight() const;

    const std::shared_ptr<ShopCloseButton>& closeButton() const { return _closeButton; }
    ShopCardStats* unitStats() const { return _unitStats.get(); }
    ShopCardHeroStats* heroStats() const { return _heroStats.get(); }
    engine::TextField* nextLevelLabel() const { return _nextLevel.get(); }

    /// Shortly after the close button was pressed.
    engine::Signal<> closeClicked;

private:
    void createText();
    void onClose();

    std::shared_ptr<game::ShopItemData> _item;
    std::shared_ptr<hearth::FillTexture> _bg;
    std::shared_ptr<ShopCloseButton> _closeButton;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<engine::TextField> _subtitle;
    std::shared_ptr<engine::TextField> _desc;
    std::shared_ptr<engine::TextField> _nextLevel;
    std::shared_ptr<ShopCardStats> _unitStats;
    std::shared_ptr<ShopCardHeroStats> _heroStats;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    bool _soldOut = false;
};

}  // namespace screens
