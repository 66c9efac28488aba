#pragma once
/// The back of a shop card, where an upgrade is bought: its stars with the next level marked, its feature
/// picture and a buy button with the price of the next level. Its details panel slides out beside it while the
/// card is open.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/model/ShopItemData.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/FillTexture.h"
#include "hearth/ui/GpuButton.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ShopCardDetails.h"
#include "screens/shop/cards/StarBar.h"

namespace screens {

class ShopCardBack final : public hearth::SizableGpuView {
public:
    explicit ShopCardBack(std::shared_ptr<game::ShopItemData> item);
    void init() override;
    void destroy() override;
    void updateLayout() override;

    /// The button's enabled state, picture and price from the gold and the item's level.
    void updateBuyButton();
    void updateData();

    /// Slides the details out to the left of the card, and back behind it.
    void showDetails();
    void hideDetails(bool animate = true);

    /// Of the frame alone; the details panel that sticks out does not count.
    double frameWidth() const;
    double frameHeight() const;

    const std::shared_ptr<game::ShopItemData>& shopItem() const { return _item; }
    const std::shared_ptr<hearth::GpuButton>& buyButton() const { return _buyButton; }
    const std::shared_ptr<ShopCardDetails>& detailsPanel() const { return _details; }
    const std::string& buyText() const;
    /// The region the buy button shows.
    const std::string& buyTexture() const { return _buyTexture; }
    StarBar* starBar() const { return _starBar.get(); }

    engine::Signal<> closeClicked;
    engine::Signal<> buyFailed;

    /// The two upgrade tunes that buys alternate between, for the whole run.
    static const std::array<std::string, 2>& upgradeSolos();
    static inline int soloIndex = 0;

private:
    void onBuyClicked();
    void upgradeShopItem(int level);
    void onDetailsClosed();

    std::shared_ptr<game::ShopItemData> _item;
    std::string _type;
    std::shared_ptr<hearth::FillTexture> _bg;
    std::shared_ptr<StarBar> _starBar;
    std::shared_ptr<engine::Image> _feature;
    std::shared_ptr<hearth::GpuButton> _buyButton;
    std::shared_ptr<engine::TextField> _buyText;
    std::shared_ptr<ShopCardDetails> _details;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    std::string _buyTexture;
    bool _campaignComplete = false;
};

}  // namespace screens
