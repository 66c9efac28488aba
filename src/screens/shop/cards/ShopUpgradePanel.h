#pragma once
/// The shop's store view: a framed panel titled "Upgrade Shop" with three tabs at its right edge, Units, Hero and
/// Town, each a strip of upgrade cards. The Hero tab also sells the Zidova Ved. The wheel and the focus scroll the
/// visible strip; taps on cards and refused buys go up to the shop scene.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ScrollingCardStrip.h"
#include "screens/shop/cards/ShopBoosterPack.h"
#include "screens/shop/cards/ShopCardGoldenAxe.h"
#include "screens/shop/cards/ShopTabButton.h"

namespace engine {
class Stage;
struct ScrollWheelEvent;
}  // namespace engine

namespace screens {

class ShopUpgradePanel final : public hearth::SizableGpuView {
public:
    void init() override;
    void destroy() override;
    void updateLayout() override;

    ShopTabButton* currentTab() const { return _currentTab; }
    void setCurrentTab(ShopTabButton* tab);
    /// The tabs, the visible strip's cards from the last to the first and, on the Hero tab, the Zidova Ved.
    hearth::FocusTargets focusButtons();

    /// Once a frame, from the shop scene.
    void update();
    void checkLocks();
    void updateClipRects();
    /// Moves a strip's cards by a step, as the wheel and the focus do.
    void scrollStrip(ScrollingCardStrip& strip, double dy);
    /// The wheel's step as the panel takes it: a negative delta shows lower cards.
    void wheel(double delta);

    const std::shared_ptr<ShopTabButton>& unitsButton() const { return _unitsButton; }
    const std::shared_ptr<ShopTabButton>& heroButton() const { return _heroButton; }
    const std::shared_ptr<ShopTabButton>& supportButton() const { return _supportButton; }
    const std::shared_ptr<ScrollingCardStrip>& unitStrip() const { return _unitStrip; }
    const std::shared_ptr<ScrollingCardStrip>& heroStrip() const { return _heroStrip; }
    const std::shared_ptr<ScrollingCardStrip>& supportStrip() const { return _supportStrip; }
    const std::shared_ptr<ShopCardGoldenAxe>& goldenAxeCard() const { return _goldenAxeCard; }
    ScrollingCardStrip* visibleStrip() const;
    /// The panel's background, whose height is the panel's.
    engine::DisplayObject& background() const { return *_bgMain; }
    /// A booster pack to enable by the gold; the panel places none itself.
    void setBoosterPack(std::shared_ptr<ShopBoosterPack> pack);

    engine::Signal<ShopCard*> cardClicked;
    engine::Signal<> buyFailed;
    engine::Signal<> tabChanged;

private:
    std::shared_ptr<ScrollingCardStrip> makeStrip(const ScrollingCardStrip::Items& items, int cols);
    void onTabClicked(ShopTabButton* tab);
    void onGoldenAxeCardClicked();
    void onMouseWheel(engine::ScrollWheelEvent& event);
    void onFocusMoved(const std::string& direction, engine::DisplayObject* focus);
    void onGoldChanged();
    void placeGoldenAxeCard();
    ScrollingCardStrip* stripOf(ShopTabButton* tab) const;

    std::shared_ptr<engine::NineSliceImage> _bgMain;
    std::shared_ptr<engine::Image> _titleBg;
    std::shared_ptr<engine::Image> _titleText;
    std::shared_ptr<ShopTabButton> _unitsButton;
    std::shared_ptr<ShopTabButton> _heroButton;
    std::shared_ptr<ShopTabButton> _supportButton;
    ShopTabButton* _currentTab = nullptr;
    std::shared_ptr<ScrollingCardStrip> _heroStrip;
    std::shared_ptr<ScrollingCardStrip> _unitStrip;
    std::shared_ptr<ScrollingCardStrip> _supportStrip;
    std::shared_ptr<ShopCardGoldenAxe> _goldenAxeCard;
    std::shared_ptr<ShopBoosterPack> _boosterPack;
    engine::TweenId _buttonTween = 0;
    std::weak_ptr<engine::Stage> _wheelStage;
};

}  // namespace screens
