/*
 * Draws the front of a card and keeps its price, stars and hire banner up to date. All the
 * pictures and texts sit in one layer that is flattened, so a change to them has to end in a
 * refresh; updateBuyButton and setSelected do that. init builds the pictures, the first
 * updateLayout with a size adds title and price, and later layouts only refit them. Changes of
 * gold and purchased units arrive as GameModel signals and lead to updateData, which ends in
 * updateBuyButton.
 */
#include "screens/shop/cards/ShopCardFront.h"

#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/filters/FlattenFilter.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"
#include "screens/shop/cards/CardPrice.h"
#include "screens/shop/cards/ShopCard.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// In parts of the frame.
constexpr double GLOW_MARGIN = 0.05;
constexpr double BG_WIDTH = 0.96;
constexpr double BG_HEIGHT = 0.65;
constexpr double UNIT_ICON_HEIGHT = 0.9;  // of the background's height
constexpr double UNIT_ICON_BOTTOM = 0.83;
constexpr double ITEM_ICON_WIDTH = 0.8;
constexpr double TITLE_WIDTH = 0.68;  // between the frame's corner pieces, which would hide a long name
constexpr double TITLE_SIZE = 0.1;
constexpr double TITLE_TOP = 0.035;
constexpr double STARS_HEIGHT = 0.12;
constexpr double PRICE_SIZE = 0.1;
constexpr double PRICE_BOTTOM = 0.955;
constexpr double FOR_HIRE_WIDTH = 1.02;
// A little over 1, as the banner overlaps the frame: at 200 by 300 it is 204 wide, starts at x =
// -2 and ends at 303.
constexpr double FOR_HIRE_BOTTOM = 1.01;
constexpr double FOR_HIRE_CAPTION = 0.09;  // of the frame's height
constexpr double FOR_HIRE_CAPTION_Y = 0.62;

constexpr auto PURCHASE_REFRESH = 1ms;  // after a guest follower joins

const std::string BOTTOM_ENABLED = "card_front_bottom";
const std::string BOTTOM_DISABLED = "card_front_bottom_disabled";

}  // namespace

// The parent card is a plain pointer that is not owned, and it may be null, in which case the
// front stands alone.
ShopCardFront::ShopCardFront(std::shared_ptr<game::ShopItemData> item, ShopCard* parentCard)
    : _item(std::move(item)), _parentCard(parentCard) {}

void ShopCardFront::init() {
    SizableGpuView::init();
    // The order of adding is the order of drawing: the glow lies at the bottom, the frame covers
    // the edges of background and icon, and the banner and stars come above the frame.
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _glow = cardArt::image("glow");
    _glow->setVisible(false);
    _layer->addChild(_glow);
    _bg = cardArt::image(_item->cardBg);
    _layer->addChild(_bg);
    _icon = cardArt::image(_item->frontImage);
    _layer->addChild(_icon);
    _frame = engine::make<hearth::FillTexture>("card_front", cardArt::frames());
    _layer->addChild(_frame);
    // Only a unit that is not caged and has no level yet gets the banner. This is decided once;
    // updateData can take the banner away but does not bring it back.
    if (!_item->followerType.empty() && _item->currentLevel == 0 && CardPrice::state(*_item) != PriceState::Caged) {
        _forHire = cardArt::image("card_for_hire_overlay");
        _forHire->setTouchable(false);
        _layer->addChild(_forHire);
    }
    _starBar =
        engine::make<StarBar>(_item->numLevels, false, _item->lockLastLevel, game::GameModel::isCampaignComplete());
    _starBar->setLevel(_item->currentLevel);
    _layer->addChild(_starBar);
    // In other languages the banner has no caption, so _forHireText can be null while _forHire is
    // set.
    if (_forHire && hearth::Strings::isEnglish) {
        _forHireText =
            hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_GOLD, engine::HAlign::Center, engine::VAlign::Center);
        _forHireText->setText(hearth::getString("FOR_HIRE", true));
        _layer->addChild(_forHireText);
    }
    // With a parent card the whole card reacts to the pointer, not just this side of it.
    engine::DisplayObject* hoverTarget = _parentCard ? static_cast<engine::DisplayObject*>(_parentCard) : this;
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{hoverTarget->shared()});
    game::GameModel::goldChanged.add(this, &ShopCardFront::updateData);
    game::GameModel::unitPurchased.add(this, &ShopCardFront::onUnitPurchased);
}

void ShopCardFront::destroy() {
    if (_rollOver) {
        _rollOver->destroy();
    }
    // The signals belong to GameModel and not to this view, so its subscriptions have to be taken
    // back before it goes.
    game::GameModel::goldChanged.removeOwner(this);
    game::GameModel::unitPurchased.removeOwner(this);
    removeChildren();
    SizableGpuView::destroy();
}

double ShopCardFront::frameWidth() const {
    return _frame->width();
}

double ShopCardFront::frameHeight() const {
    return _frame->height();
}

void ShopCardFront::updateLayout() {
    // The natural width has to be read at scale 1; the scale of the last layout would otherwise
    // distort the new one.
    _frame->setScale(1);
    if (_frame->width() <= 0 || viewWidth() <= 0) {
        return;
    }
    _frame->setScale(viewWidth() / _frame->width());
    const double w = _frame->width();
    const double h = _frame->height();

    // The margin is taken from the width on both axes, which makes the rim equally thick all
    // round: a frame of 200 by 300 gets a glow of 220 by 320 at -10, -10.
    _glow->setQuadSize(w * (1 + 2 * GLOW_MARGIN), h + 2 * w * GLOW_MARGIN);
    _glow->setPosition(-w * GLOW_MARGIN, -w * GLOW_MARGIN);
    _bg->setQuadSize(w * BG_WIDTH, h * BG_HEIGHT);
    _bg->setPosition((w - _bg->quadWidth()) / 2, (h - _bg->quadHeight()) / 2);

    const auto& texture = _icon->texture();
    const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 1;
    // Units are sized by height and share one ground line, so figures of different widths stand
    // level: at 200 by 300 the icon is 175.5 high and ends at 249. Other items are sized by width,
    // here 160, and centred.
    if (!_item->followerType.empty()) {
        const double iconHeight = _bg->quadHeight() * UNIT_ICON_HEIGHT;
        _icon->setQuadSize(iconHeight / aspect, iconHeight);
        _icon->setPosition((w - _icon->quadWidth()) / 2, h * UNIT_ICON_BOTTOM - iconHeight);
    } else {
        const double iconWidth = w * ITEM_ICON_WIDTH;
        _icon->setQuadSize(iconWidth, iconWidth * aspect);
        _icon->setPosition((w - iconWidth) / 2, (h - _icon->quadHeight()) / 2);
    }

    // Title and price are made together, so the check on the title covers both. The price gets its
    // text from updateBuyButton at the end of this method.
    if (!_title) {
        _title = hearth::GpuText::getRegular(w * TITLE_WIDTH, h * TITLE_SIZE, game::Colors::TEXT_TAN,
                                             engine::HAlign::Center, engine::VAlign::Center);
        _title->setShrinkToFit(true);
        _title->setText(_item->name);
        _layer->addChild(_title);
        _price = hearth::GpuText::getRegular(w, h * PRICE_SIZE, game::Colors::TEXT_BLACK_BROWN, engine::HAlign::Center,
                                             engine::VAlign::Center);
        _layer->addChild(_price);
    } else {
        _title->setBoxSize(w * TITLE_WIDTH, h * TITLE_SIZE);
        _price->setBoxSize(w, h * PRICE_SIZE);
    }
    _title->setPosition(w * (1 - TITLE_WIDTH) / 2, h * TITLE_TOP);
    _starBar->setSize(engine::toInt(w), engine::toInt(h * STARS_HEIGHT));
    // Hangs from the bottom of the title's box: at a height of 300 the title starts at 10.5 and is
    // 30 high, so the stars begin at 40.5.
    _starBar->setPosition((w - _starBar->width()) / 2, _title->y() + h * TITLE_SIZE);
    _price->setPosition(0, h * PRICE_BOTTOM - h * PRICE_SIZE);

    if (_forHire) {
        const double aspectForHire =
            _forHire->texture()->width() > 0 ? _forHire->texture()->height() / _forHire->texture()->width() : 0.5;
        _forHire->setQuadSize(w * FOR_HIRE_WIDTH, w * FOR_HIRE_WIDTH * aspectForHire);
        _forHire->setPosition((w - _forHire->quadWidth()) / 2, h * FOR_HIRE_BOTTOM - _forHire->quadHeight());
        if (_forHireText) {
            _forHireText->setBoxSize(w, h * FOR_HIRE_CAPTION);
            _forHireText->setFontSize(h * FOR_HIRE_CAPTION);
            _forHireText->setPosition(0, h * FOR_HIRE_CAPTION_Y);
        }
    }
    // Has to come last, because it refreshes the flattened layer, and that is what brings the new
    // sizes and places to the screen.
    updateBuyButton();
}

void ShopCardFront::updateBuyButton() {
    // Gold can change before the first layout, when there is no price text yet; that layout then
    // calls this method again.
    if (!_price) {
        return;
    }
    _price->setText(CardPrice::text(*_item));
    _affordable = CardPrice::affordable(*_item);
    _frame->bottom->setTexture(cardArt::texture(_affordable ? BOTTOM_ENABLED : BOTTOM_DISABLED));
    _price->setColor(_affordable ? game::Colors::TEXT_BLACK_BROWN : game::Colors::TEXT_ALMOST_BLACK);
    engine::flatten(*_layer).refresh();
}

void ShopCardFront::updateData() {
    _starBar->setLevel(_item->currentLevel);
    // The first level bought ends the offer. The pointers are cleared as well, so that later
    // layouts skip the banner and its caption.
    if (_item->currentLevel > 0 && _forHire) {
        _forHire->removeFromParent();
        _forHire = nullptr;
        if (_forHireText) {
            _forHireText->removeFromParent();
            _forHireText = nullptr;
        }
    }
    updateBuyButton();
}

void ShopCardFront::onUnitPurchased(std::string type) {
    // The refresh waits for a timer instead of running inside the signal, so it reads the item
    // after the purchase's other listeners have had their turn.
    if (type == _item->followerType) {
        // Left to run: a front gone by then is simply not refreshed.
        std::weak_ptr<ShopCardFront> front = std::static_pointer_cast<ShopCardFront>(shared());
        engine::after(engine::application(), PURCHASE_REFRESH, [front] {
            if (auto alive = front.lock(); alive && !alive->isDestroyed()) {
                alive->updateData();
            }
        });
    }
}

bool ShopCardFront::isSelected() const {
    // The glow's visibility is itself the selected state; there is no second flag to keep in step.
    return _glow->visible();
}

void ShopCardFront::setSelected(bool value) {
    _glow->setVisible(value);
    // The glow is part of the flattened layer, so switching it needs a refresh to be seen.
    engine::flatten(*_layer).refresh();
}

const std::string& ShopCardFront::priceText() const {
    // Returned by reference before the first layout, so it has to live on after the call.
    static const std::string none;
    return _price ? _price->text() : none;
}

}  // namespace screens
