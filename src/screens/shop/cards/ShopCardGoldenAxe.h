#pragma once
/// The wide card at the end of the hero upgrades that sells the Zidova Ved, the golden axe that doubles a save's
/// gold from every match. It glows gold while the gold suffices and reads "Sold Out" once the save owns it.

#include <memory>

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "hearth/focus/RollOverHandler.h"
#include "hearth/ui/IButtonDispatcher.h"
#include "hearth/ui/Slice3ImageHz.h"
#include "hearth/ui/SpriteButton.h"
#include "hearth/views/SizableGpuView.h"

namespace screens {

class ShopCardGoldenAxe final : public hearth::SizableGpuView, public hearth::IButtonDispatcher {
public:
    void init() override;
    void destroy() override;
    void updateLayout() override;
    void dispatchButtonEvent() override { clicked.dispatch(); }

    const std::shared_ptr<hearth::SpriteButton>& purchaseButton() const { return _purchaseButton; }
    bool isSoldOut() const { return _soldOut; }
    /// Whether the card wears its gold look (for sale and affordable).
    bool goldLook() const { return _goldLook; }

    engine::Signal<> clicked;

private:
    void checkButtonBg();
    void showSoldOutText();

    std::shared_ptr<hearth::SpriteButton> _purchaseButton;
    std::shared_ptr<engine::Sprite> _face;
    std::shared_ptr<hearth::Slice3ImageHz> _bg;
    std::shared_ptr<engine::Image> _axe;
    std::shared_ptr<engine::TextField> _title;
    std::shared_ptr<engine::TextField> _desc0;
    std::shared_ptr<engine::TextField> _desc1;
    std::shared_ptr<engine::Image> _price;
    std::shared_ptr<engine::Image> _soldOutText;
    std::shared_ptr<hearth::RollOverHandler> _rollOver;
    bool _soldOut = false;
    bool _goldLook = true;
};

}  // namespace screens
