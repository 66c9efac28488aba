/*
 * Sells the next level of one shop item and keeps the card's back in step with the purchase.
 * Everything on show comes from the shared item and from GameModel's gold: updateBuyButton turns
 * them into the button's picture, price and enabled state, and updateData adds the stars and the
 * details panel. A press runs from onBuyClicked through upgradeShopItem, which raises the level,
 * stores it and calls updateData before the gold is taken. The price text is made by the first
 * updateLayout that has a size, so updateBuyButton does nothing until then. The details panel is a
 * child that slides on its own timers, apart from buying.
 */
#include "screens/shop/cards/ShopCardBack.h"

#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/filters/FlattenFilter.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"
#include "screens/shop/cards/CardPrice.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// In parts of the view's width, or of the frame where named.
constexpr double STARS_HEIGHT = 0.15;
constexpr double STARS_TOP = 0.05;  // of the frame's height
constexpr double BUTTON_WIDTH = 0.8;
// The button starts 0.64 of its height above the frame's bottom edge, so the other 0.36 hangs
// below it. A button 48 high begins 30.72 above the edge and ends 17.28 under it.
constexpr double BUTTON_HANG = 0.64;  // of its own height, over the frame's bottom edge
constexpr double BUTTON_DOWN = 0.95;
constexpr double PRICE_WIDTH = 0.9;      // of the button's width
constexpr double PRICE_SIZE = 0.2;       // of the button's height
constexpr double FEATURE_HEIGHT = 0.75;  // of the frame's height
constexpr double FEATURE_MAX_WIDTH = 1.1;
constexpr double FEATURE_BOTTOM = 0.9;  // of the frame's height
constexpr double DETAILS_WIDTH = 0.95;
// With a panel frame 190 wide, the parked place is x = -186.2 and the shown one x = -182.4, which
// leaves 7.6 of the panel tucked under the card.
constexpr double DETAILS_PARKED = -0.98;  // of its own width
constexpr double DETAILS_SHOWN = -0.96;

constexpr auto DETAILS_OUT = 650ms;
constexpr auto DETAILS_OUT_DELAY = 50ms;
// Counted from the start of showDetails. The slide ends at 50 + 650 = 700 ms, so the close button
// starts to unroll during its last, slowest 200 ms.
constexpr auto DETAILS_SETTLED = 500ms;
constexpr auto DETAILS_IN = 200ms;

constexpr double MUSIC_DIP = 0.1;
constexpr auto MUSIC_BACK = 2000ms;

const std::string BUTTON_CONFIRM = "card_upgrade_confirm";
const std::string BUTTON_POOR = "card_upgrade_poor";
const std::string BUTTON_MAX = "card_upgrade_max";

}  // namespace

// The list is built at the first call and then shared by all cards, as soloIndex is, so the tunes
// go on alternating when the player moves from one card to another.
const std::array<std::string, 2>& ShopCardBack::upgradeSolos() {
    static const std::array<std::string, 2> solos = {game::Sounds::STORE_UPGRADE_SOLO,
                                                     game::Sounds::STORE_UPGRADE_SOLO2};
    return solos;
}

ShopCardBack::ShopCardBack(std::shared_ptr<game::ShopItemData> item) : _item(std::move(item)), _type(_item->type) {}

void ShopCardBack::init() {
    SizableGpuView::init();
    _campaignComplete = game::GameModel::isCampaignComplete();
    // Added first, so the panel lies behind the frame and can slide out from under it. It also has
    // to exist before the roll-over handler and the focus order below, which take its close
    // button.
    _details = engine::make<ShopCardDetails>(_item);
    _details->setVisible(false);
    _details->closeClicked.add(this, &ShopCardBack::onDetailsClosed);
    addChild(_details);
    _bg = engine::make<hearth::FillTexture>("card_back", cardArt::frames());
    addChild(_bg);
    _starBar = engine::make<StarBar>(_item->numLevels, true, _item->lockLastLevel, _campaignComplete);
    _starBar->setLevel(_item->currentLevel);
    addChild(_starBar);
    _feature = cardArt::image(_item->backImage);
    _feature->setTouchable(false);
    addChild(_feature);
    _buyTexture = BUTTON_CONFIRM;
    _buyButton = engine::make<hearth::GpuButton>(cardArt::texture(BUTTON_CONFIRM));
    _buyButton->setName("buyButton_" + _type);
    _buyButton->setScaleWhenDown(BUTTON_DOWN);
    // A disabled button keeps its full opacity, because updateBuyButton shows that state with
    // another picture.
    _buyButton->setAlphaWhenDisabled(1);
    _buyButton->triggered.add(this, &ShopCardBack::onBuyClicked);
    addChild(_buyButton);
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_details->closeButton(), _buyButton});
    setFocusOrder({_details->closeButton(), _buyButton});
    _details->setSoldOut(_item->isFullyUpgraded());
    game::GameModel::goldChanged.add(this, &ShopCardBack::updateData);
    updateBuyButton();
}

// GameModel's signal is not part of this view, so the subscription is taken back here; otherwise a
// gold change could still call a card that was torn down.
void ShopCardBack::destroy() {
    if (_details) {
        _details->destroy();
    }
    if (_rollOver) {
        _rollOver->destroy();
    }
    closeClicked.removeAll();
    buyFailed.removeAll();
    if (_buyButton) {
        _buyButton->triggered.removeOwner(this);
    }
    game::GameModel::goldChanged.removeOwner(this);
    removeChildren();
    SizableGpuView::destroy();
}

double ShopCardBack::frameWidth() const {
    return _bg->width();
}

double ShopCardBack::frameHeight() const {
    return _bg->height();
}

const std::string& ShopCardBack::buyText() const {
    // The method returns a reference, so the empty answer given before the first layout has to
    // outlive the call.
    static const std::string none;
    return _buyText ? _buyText->text() : none;
}

void ShopCardBack::updateLayout() {
    // Back to the natural size before measuring, or repeated layouts would build on each other.
    // For a frame 400 wide in a view of 200 the scale is 0.5; measured while still scaled, it
    // would read 200 and come out as 1.
    _bg->setScale(1);
    if (_bg->width() <= 0 || viewWidth() <= 0) {
        return;
    }
    const double w = viewWidth();
    _bg->setScale(w / _bg->width());
    const double h = _bg->height();

    _starBar->setSize(engine::toInt(w), engine::toInt(w * STARS_HEIGHT));
    _starBar->setPosition((w - _starBar->width()) / 2, h * STARS_TOP);

    _buyButton->setScale(1);
    const auto& up = _buyButton->upState();
    // Height over width, so it multiplies the width. With w = 200 and an aspect of 0.3 the button
    // is 160 by 48.
    const double aspect = up->width() > 0 ? up->height() / up->width() : 0.3;
    _buyButton->setImageSize(w * BUTTON_WIDTH, w * BUTTON_WIDTH * aspect);
    const double buttonHeight = w * BUTTON_WIDTH * aspect;
    _buyButton->setPosition((w - w * BUTTON_WIDTH) / 2, h - buttonHeight * BUTTON_HANG);
    if (!_buyText) {
        _buyText =
            hearth::GpuText::getRegular(w * BUTTON_WIDTH * PRICE_WIDTH, buttonHeight * PRICE_SIZE,
                                        game::Colors::TEXT_DARK_BROWN, engine::HAlign::Center, engine::VAlign::Center);
        _buyButton->contents().addChild(_buyText);
    } else {
        _buyText->setBoxSize(w * BUTTON_WIDTH * PRICE_WIDTH, buttonHeight * PRICE_SIZE);
        _buyText->setFontSize(buttonHeight * PRICE_SIZE);
    }
    // Centres the box inside the button, in the button's own coordinates: for 160 by 48 the text
    // box is 144 by 9.6 and sits at 8, 19.2.
    _buyText->setPosition(w * BUTTON_WIDTH * (1 - PRICE_WIDTH) / 2, (buttonHeight - buttonHeight * PRICE_SIZE) / 2);

    const auto& picture = _feature->texture();
    const double featureAspect = picture->height() > 0 ? picture->width() / picture->height() : 0.75;
    double featureHeight = h * FEATURE_HEIGHT;
    double featureWidth = featureHeight * featureAspect;
    // Height decides first, and width only when the picture would stick out too far. In a frame of
    // 200 by 300, an aspect of 0.75 gives 168.75 by 225 and stays; 1.2 would give 270 by 225 and
    // is cut to 220 by 183.3. The bottom edge is at 270 in both cases.
    if (featureWidth > w * FEATURE_MAX_WIDTH) {
        featureWidth = w * FEATURE_MAX_WIDTH;
        featureHeight = featureWidth / featureAspect;
    }
    _feature->setQuadSize(featureWidth, featureHeight);
    _feature->setPosition((w - featureWidth) / 2, h * FEATURE_BOTTOM - featureHeight);

    // The panel's height follows from its frame.
    _details->setSize(engine::toInt(w * DETAILS_WIDTH), 0);
    _details->setPosition(DETAILS_PARKED * _details->frameWidth(), (h - _details->frameHeight()) / 2);
    updateBuyButton();
}

void ShopCardBack::updateBuyButton() {
    if (!_buyText) {
        return;
    }
    // Three outcomes: for sale and affordable gives the confirm picture and an enabled button, for
    // sale but too dear the poor picture and a disabled one, and any other state the max picture,
    // also disabled.
    const PriceState state = CardPrice::state(*_item);
    bool enabled = state == PriceState::ForSale;
    if (enabled) {
        enabled = CardPrice::affordable(*_item);
        _buyTexture = enabled ? BUTTON_CONFIRM : BUTTON_POOR;
    } else {
        _buyTexture = BUTTON_MAX;
    }
    _buyButton->setTexture(cardArt::texture(_buyTexture));
    _buyButton->setEnabled(enabled);
    _buyText->setText(CardPrice::text(*_item));
    _buyText->setColor(game::Colors::TEXT_DARK_BROWN);
}

void ShopCardBack::updateData() {
    _starBar->setLevel(_item->currentLevel);
    updateBuyButton();
    _details->updateStats();
    _details->setSoldOut(_item->isFullyUpgraded());
}

void ShopCardBack::onBuyClicked() {
    // Taken before the level goes up, since the price belongs to the next level and would be
    // another one afterwards.
    const int cost = CardPrice::cost(*_item);
    // The button's state is the first gate; this is the last, for a press that comes some other way.
    if (CardPrice::state(*_item) != PriceState::ForSale || game::GameModel::gold() < cost ||
        _item->numLevels <= _item->currentLevel) {
        buyFailed.dispatch();
        return;
    }
    upgradeShopItem(_item->currentLevel + 1);
    game::GameModel::setGold(game::GameModel::gold() - cost);
    game::GameModel::saveGame();
    const bool unit = !_item->followerType.empty();
    game::Analytics::event(unit ? game::Analytics::SHOP_UPGRADE_UNIT : game::Analytics::SHOP_UPGRADE_ITEM,
                           {{"type", _type}});
    // The level has already been raised here, so the first purchase of an item reports 1.
    game::Analytics::flurryShopUpgrade(_type, _item->currentLevel);
    game::Sounds::click();
    game::Sounds::fadeMusic(MUSIC_DIP);
    game::Sounds::play(game::Sounds::STORE_UPGRADE_COINS);
    // Belongs to the application: a restore that falls after the shop was left still brings the music back.
    engine::after(engine::application(), MUSIC_BACK, [] { game::Sounds::fadeMusic(1); });
}

void ShopCardBack::upgradeShopItem(int level) {
    _item->currentLevel = level;
    // Stored before updateData, because the stats of a unit take their level from GameModel and
    // not from the item.
    game::GameModel::savePurchase(_type, level);
    updateData();
    game::Sounds::play(upgradeSolos()[static_cast<std::size_t>(soloIndex)]);
    soloIndex = (soloIndex + 1) % static_cast<int>(upgradeSolos().size());
}

// Lays the card out again first, which refits the panel, and then starts the slide from x = 0,
// behind the card, whatever place it was parked at.
void ShopCardBack::showDetails() {
    updateLayout();
    if (!_details) {
        return;
    }
    _details->setVisible(true);
    _details->setX(0);
    engine::tweens().to(this, DETAILS_OUT, {{engine::xOf(*_details), DETAILS_SHOWN * _details->frameWidth()}},
                        {.delay = DETAILS_OUT_DELAY, .ease = engine::Ease::QuadOut});
    _details->updateStats();
    engine::flatten(*_details);
    // The timer belongs to the application and can outlast the card, so it holds the panel weakly
    // and also checks that it was not destroyed. The flattening is lifted before the close button
    // starts to move.
    std::weak_ptr<ShopCardDetails> details = _details;
    engine::after(engine::application(), DETAILS_SETTLED, [details] {
        if (auto panel = details.lock(); panel && !panel->isDestroyed()) {
            engine::unflatten(*panel);
            panel->transitionIn();
        }
    });
}

void ShopCardBack::hideDetails(bool animate) {
    if (!_details) {
        return;
    }
    if (!animate) {
        // Stops a slide that is still running, so that it does not go on moving the hidden panel.
        engine::tweens().cancelTarget(_details.get());
        _details->setVisible(false);
        return;
    }
    engine::flatten(*_details);
    std::weak_ptr<ShopCardDetails> details = _details;
    engine::tweens().to(this, DETAILS_IN, {{engine::xOf(*_details), 0}},
                        {.ease = engine::Ease::QuadIn, .onComplete = [details] {
                             // Hidden only on arrival at x = 0, where the panel, 0.95 of the
                             // card's width, is within the card's sides.
                             if (auto panel = details.lock()) {
                                 panel->setVisible(false);
                                 engine::unflatten(*panel);
                             }
                         }});
}

void ShopCardBack::onDetailsClosed() {
    closeClicked.dispatch();
}

}  // namespace screens
