/*
 * Shows three strips of shop cards, one a tab, over a shared background, and keeps tabs, scrolling
 * and focus in step with the current tab. setCurrentTab is the centre: it picks the visible strip,
 * restacks and moves the tabs, then dispatches tabChanged. focusButtons, update, wheel and
 * onFocusMoved all work on the current tab's strip. init builds the strips and tabs, while the
 * first updateLayout adds the title and the golden axe card, which need measured sizes. Listeners
 * on the stage, the focus manager and the game model outlive the panel's view, so destroy takes
 * them off.
 */
#include "screens/shop/cards/ShopUpgradePanel.h"

#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// In parts of the view's height.
constexpr double TAB_HEIGHT = 0.2;
constexpr double TAB_HEIGHT_BIG = 0.15;
// In parts of the view's width.
constexpr double BG_WIDTH = 0.85;
constexpr double BG_WIDTH_BIG = 0.9;
// In parts of the background.
constexpr double FIRST_TAB_TOP = 0.11;
// Leaves a gap of a twentieth of a tab's height between tabs.
constexpr double TAB_STEP = 1.05;         // in tab heights
constexpr double TAB_INSET = 0.25;        // of a tab's width, left of the background's right edge at first
constexpr double SELECTED_INSET = 0.16;   // of the hero tab's width
constexpr double UNSELECTED_SHIFT = 0.1;  // of the new tab's width
constexpr double TAB_OUT = 0.1;           // of the old tab's width
constexpr double UNSELECTED_ALPHA = 0.75;
constexpr auto TAB_OUT_TIME = 150ms;
constexpr auto TAB_BACK_TIME = 250ms;
constexpr double TITLE_BG_HEIGHT = 0.35;  // of the top border
constexpr double TITLE_BG_HEIGHT_BIG = 0.3;
constexpr double TITLE_BG_MAX_WIDTH = 0.6;
constexpr double TITLE_SIZE_ENGLISH = 0.38;  // of the title background's height
constexpr double TITLE_SIZE = 0.28;
constexpr double STRIP_LEFT = 0.1;
constexpr double STRIP_TOP = 0.18;  // of the top border
constexpr double STRIP_WIDTH = 0.8;
constexpr double STRIP_WIDTH_BIG = 0.85;
constexpr double STRIP_HEIGHT = 0.91;
// The Zidova Ved card, in card heights or parts of the strip's width.
constexpr double AXE_CARD_GAP = 0.025;
constexpr double AXE_CARD_HEIGHT = 1.2;
constexpr double AXE_CARD_WIDTH_BIG = 0.7;
// Focus scrolling.
constexpr double FOCUS_STEP = 1.1;         // in card heights
constexpr double FOCUS_UPPER_GAP = 0.05;   // of the step, below the title
constexpr double FOCUS_LOWER_LIMIT = 0.5;  // of the stage's height

}  // namespace

// Passes the strip's signals on through the panel's own, so a listener needs no knowledge of which
// strip a card is in. The strip is added on top of the children present, so the background must
// already be there.
std::shared_ptr<ScrollingCardStrip> ShopUpgradePanel::makeStrip(const ScrollingCardStrip::Items& items, int cols) {
    auto strip = engine::make<ScrollingCardStrip>(items, cols);
    strip->buyFailed.add(this, [this] { buyFailed.dispatch(); });
    strip->cardClicked.add(this, [this](ShopCard* card) { cardClicked.dispatch(card); });
    addChild(strip);
    return strip;
}

void ShopUpgradePanel::init() {
    SizableGpuView::init();
    setName("upgradePanel");
    _bgMain = cardArt::panel();
    addChild(_bgMain);

    const bool big = game::GameInputs::bigPictureMode;
    const bool guests = game::GameModel::enableIndieUnits;
    _heroStrip = makeStrip(game::GameModel::heroShopItems, big ? 4 : 3);
    // Guest units add one column: 4 becomes 5 in big picture mode, 3 becomes 4 otherwise.
    _unitStrip = makeStrip(game::GameModel::unitShopItems, big ? (guests ? 5 : 4) : (guests ? 4 : 3));
    _supportStrip = makeStrip(game::GameModel::supportShopItems, big ? 4 : 3);

    // Added after the strips so that it covers cards scrolled beneath it: the strips start at 0.18
    // of the top border, while the banner reaches down to 0.35 of it, or 0.3 in big picture mode.
    // With touch off it does not take presses meant for those cards.
    _titleBg = cardArt::image("title_bg");
    _titleBg->setTouchable(false);
    addChild(_titleBg);

    auto tab = [this](const char* key, const char* texture, const char* name) {
        auto button = engine::make<ShopTabButton>(hearth::getString(key, true), texture);
        button->setName(name);
        button->triggered.add(this, &ShopUpgradePanel::onTabClicked);
        addChild(button);
        return button;
    };
    _heroButton = tab("BTN_SHOP_HERO", "tab_hero", "heroTab");
    _unitsButton = tab("BTN_SHOP_UNITS", "tab_units", "unitsTab");
    _supportButton = tab("BTN_SHOP_TOWN", "tab_support", "townTab");

    // The wheel signal belongs to the stage, which is known only once the panel is on it. The
    // stage is remembered so that destroy can take the listener off.
    addedToStage.add(this, [this] {
        if (auto* on = stage()) {
            _wheelStage = std::static_pointer_cast<engine::Stage>(on->shared());
            on->wheeled.add(this, &ShopUpgradePanel::onMouseWheel);
        }
    });
    // Needs the background, all strips and all tabs, because it measures, shows and restacks them.
    // The tabs were added on top; this call moves them beneath the background.
    setCurrentTab(_unitsButton.get());
    setFocusOrder({_heroButton, _unitsButton, _supportButton});
    hearth::FocusManager::focusMoved().add(this, &ShopUpgradePanel::onFocusMoved);
    game::GameModel::goldChanged.add(this, &ShopUpgradePanel::onGoldChanged);
}

void ShopUpgradePanel::destroy() {
    cardClicked.removeAll();
    buyFailed.removeAll();
    tabChanged.removeAll();
    for (auto* strip : {_heroStrip.get(), _unitStrip.get(), _supportStrip.get()}) {
        if (strip) {
            strip->destroy();
        }
    }
    if (_goldenAxeCard) {
        _goldenAxeCard->destroy();
    }
    for (auto* tab : {_heroButton.get(), _unitsButton.get(), _supportButton.get()}) {
        if (tab) {
            tab->triggered.removeOwner(this);
        }
    }
    if (auto on = _wheelStage.lock()) {
        on->wheeled.removeOwner(this);
    }
    addedToStage.removeOwner(this);
    hearth::FocusManager::focusMoved().removeOwner(this);
    game::GameModel::goldChanged.removeOwner(this);
    // The tween's callbacks use the panel and a raw tab pointer, so it must not run on past this
    // point.
    if (_buttonTween != 0) {
        engine::tweens().cancel(_buttonTween);
        _buttonTween = 0;
    }
    if (_bgMain) {
        _bgMain->removeFromParent();
    }
    SizableGpuView::destroy();
}

// Anything but the hero or town tab gives the unit strip, including null before a tab has been
// chosen.
ScrollingCardStrip* ShopUpgradePanel::stripOf(ShopTabButton* tab) const {
    if (tab == _heroButton.get()) {
        return _heroStrip.get();
    }
    if (tab == _supportButton.get()) {
        return _supportStrip.get();
    }
    return _unitStrip.get();
}

ScrollingCardStrip* ShopUpgradePanel::visibleStrip() const {
    return stripOf(_currentTab);
}

// Choosing the current tab again, or null, does nothing, so tabChanged tells of real changes only.
void ShopUpgradePanel::setCurrentTab(ShopTabButton* tab) {
    if (tab == _currentTab || !tab) {
        return;
    }
    // A quick second switch can cut a move short. The tab left halfway is still put right below:
    // it is either the new tab, or one that is neither new nor previous, and both get their place
    // and alpha directly.
    if (_buttonTween != 0) {
        engine::tweens().cancel(_buttonTween);
        _buttonTween = 0;
    }
    // With a background 1000 wide and tabs 200 wide, the selected tab goes to 1000 - 32 = 968 and
    // the others to 968 - 20 = 948.
    const double selectedX = _bgMain->width() - SELECTED_INSET * _heroButton->width();
    const double unselectedX = selectedX - UNSELECTED_SHIFT * tab->width();
    ShopTabButton* previous = _currentTab;
    if (previous) {
        // It first steps out, then falls back into line with the others.
        ShopTabButton* old = previous;
        _buttonTween = engine::tweens().to(
            this, TAB_OUT_TIME, {{engine::xOf(*old), old->x() + TAB_OUT * old->width()}},
            {.ease = engine::Ease::QuadOut, .onComplete = [this, old, unselectedX] {
                 // The second tween's id replaces the first's, so a cancel through _buttonTween
                 // works during either half of the move.
                 _buttonTween = engine::tweens().to(
                     this, TAB_BACK_TIME, {{engine::xOf(*old), unselectedX}, {engine::alphaOf(*old), UNSELECTED_ALPHA}},
                     {.ease = engine::Ease::QuadIn, .onComplete = [this] { _buttonTween = 0; }});
             }});
        setChildIndex(old, 0);
        old->setEnabled(true);
    }
    for (ShopTabButton* other : {_heroButton.get(), _unitsButton.get(), _supportButton.get()}) {
        if (other != tab && other != previous) {
            other->setX(unselectedX);
            other->setAlpha(UNSELECTED_ALPHA);
            setChildIndex(other, 0);
        }
    }
    _currentTab = tab;
    for (ScrollingCardStrip* strip : {_heroStrip.get(), _unitStrip.get(), _supportStrip.get()}) {
        strip->setVisible(strip == stripOf(tab));
    }
    tab->setX(selectedX);
    tab->setAlpha(1);
    tab->setEnabled(false);
    // Beneath the background, above the other tabs: it sticks out further and covers them.
    const int bgIndex = childIndex(_bgMain.get());
    const int tabIndex = childIndex(tab);
    // Taking a tab out from below the background shifts the background down by one, hence the - 1.
    // With the tab at 0 and the background at 3, index 2 leaves the tab at 2 and the background at
    // 3. A tab coming from above takes the background's index and pushes it up.
    setChildIndex(tab, tabIndex < bgIndex ? bgIndex - 1 : bgIndex);
    // Dispatched last, so listeners see the new tab and its visible strip.
    tabChanged.dispatch();
}

void ShopUpgradePanel::onTabClicked(ShopTabButton* tab) {
    setCurrentTab(tab);
    game::Sounds::click();
}

// The background is sized first because the tabs, title and strips are all measured from it.
void ShopUpgradePanel::updateLayout() {
    const bool big = game::GameInputs::bigPictureMode;
    const double h = viewHeight();
    _bgMain->setWidth(viewWidth() * (big ? BG_WIDTH_BIG : BG_WIDTH));
    _bgMain->setHeight(h);
    const double bgWidth = _bgMain->width();
    const double bgHeight = _bgMain->height();
    const double topBorder = _bgMain->grid().y;

    const double tabHeight = h * (big ? TAB_HEIGHT_BIG : TAB_HEIGHT);
    // At a height of 1000 outside big picture mode, tabs are 200 high and start at 110, 320 and
    // 530. Units stands on top here, though the focus order begins with the hero tab.
    double y = bgHeight * FIRST_TAB_TOP;
    for (ShopTabButton* tab : {_unitsButton.get(), _heroButton.get(), _supportButton.get()}) {
        tab->setTabHeight(tabHeight);
        tab->setPosition(bgWidth - tab->width() * TAB_INSET, y);
        y += tabHeight * TAB_STEP;
    }

    _titleBg->readjustSize();
    const double titleHeight = topBorder * (big ? TITLE_BG_HEIGHT_BIG : TITLE_BG_HEIGHT);
    const auto& texture = _titleBg->texture();
    // Falls back to four times the height if the texture has no height to divide by.
    double titleWidth = texture->height() > 0 ? titleHeight * texture->width() / texture->height() : titleHeight * 4;
    titleWidth = std::min(titleWidth, bgWidth * TITLE_BG_MAX_WIDTH);
    _titleBg->setQuadSize(titleWidth, titleHeight);
    // The banner hangs from the frame's top edge, above the first row of cards.
    _titleBg->setPosition((bgWidth - titleWidth) / 2, 0);
    // Made once, at the first layout, because the font size comes from the banner's height. Later
    // layouts only centre it again.
    if (!_titleText) {
        const double size = titleHeight * (hearth::Strings::isEnglish ? TITLE_SIZE_ENGLISH : TITLE_SIZE);
        _titleText = hearth::GpuText::getStrokedText(hearth::getString("SHOP_TITLE", true), size,
                                                     game::Colors::TEXT_LIGHT_GREY, 0x000000);
        _titleText->setTouchable(false);
        addChild(_titleText);
    }
    _titleText->setPosition(_titleBg->x() + (titleWidth - _titleText->width()) / 2,
                            _titleBg->y() + (titleHeight - _titleText->height()) / 2);

    for (ScrollingCardStrip* strip : {_heroStrip.get(), _unitStrip.get(), _supportStrip.get()}) {
        strip->setPosition(bgWidth * STRIP_LEFT, topBorder * STRIP_TOP);
        strip->setSize(engine::toInt(bgWidth * (big ? STRIP_WIDTH_BIG : STRIP_WIDTH)),
                       engine::toInt(bgHeight * STRIP_HEIGHT));
    }
    // Comes after the strips have their size, since the card is placed by the hero cards'
    // measures. It is done once.
    if (!_goldenAxeCard) {
        placeGoldenAxeCard();
    }
}

// Puts the card inside the hero strip's content, so it scrolls with the hero cards. With no cards,
// 0.3 of the strip's height stands in for a card's height, and the card takes the second branch.
void ShopUpgradePanel::placeGoldenAxeCard() {
    _goldenAxeCard = engine::make<ShopCardGoldenAxe>();
    ScrollingCardStrip& strip = *_heroStrip;
    const auto& cards = strip.cards();
    const double cardHeight = cards.empty() ? strip.viewHeight() * 0.3 : cards.front()->viewHeight();
    // Two cards at least are needed, as the second one's x gives the left edge; the last card
    // gives the row.
    if (game::GameInputs::bigPictureMode && cards.size() > 1) {
        // Beside the ninth card, in the rest of the third row.
        _goldenAxeCard->setPosition(cards[1]->x(), cards.back()->y() - 1);
        strip.content().addChild(_goldenAxeCard);
        _goldenAxeCard->setSize(engine::toInt(strip.viewWidth() * AXE_CARD_WIDTH_BIG), engine::toInt(cardHeight));
    } else {
        // Below all the cards at the strip's full width: for cards 200 high, the gap is 5 and the
        // card's height 240.
        _goldenAxeCard->setPosition(0, strip.contentHeight() + AXE_CARD_GAP * cardHeight);
        strip.content().addChild(_goldenAxeCard);
        _goldenAxeCard->setSize(strip.viewWidth(), engine::toInt(AXE_CARD_HEIGHT * cardHeight));
    }
    _goldenAxeCard->clicked.add(this, &ShopUpgradePanel::onGoldenAxeCardClicked);
}

void ShopUpgradePanel::onGoldenAxeCardClicked() {
    // A drag of the hero cards that began on the card is no purchase.
    if (_heroStrip->dragged()) {
        return;
    }
    // Buys only while the axe is not yet enabled, so a second press costs nothing. Gold equal to
    // the cost is enough and leaves 0.
    if (!game::GameModel::isGoldenAxeEnabled() && game::GameModel::gold() >= game::GameModel::GOLDEN_AXE_COST) {
        game::GameModel::setGold(game::GameModel::gold() - game::GameModel::GOLDEN_AXE_COST);
        game::GameModel::unlockGoldenAxe(true);
        game::Sounds::click();
    }
}

// The list depends on the current tab, so it has to be asked for again after a tab change. It sets
// the panel's focus order as well as returning it. Cards go in from last to first, and the axe
// card is represented by its purchase button.
hearth::FocusTargets ShopUpgradePanel::focusButtons() {
    hearth::FocusTargets targets{_heroButton, _unitsButton, _supportButton};
    if (ScrollingCardStrip* strip = visibleStrip()) {
        const auto& cards = strip->cards();
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            targets.push_back(*it);
        }
    }
    if (_currentTab == _heroButton.get() && _goldenAxeCard) {
        targets.push_back(_goldenAxeCard->purchaseButton());
    }
    setFocusOrder(targets);
    return targets;
}

// Hidden strips are left out; only the cards of the current tab are updated.
void ShopUpgradePanel::update() {
    if (ScrollingCardStrip* strip = visibleStrip()) {
        strip->updateVisibleCards();
    }
}

void ShopUpgradePanel::checkLocks() {
    _unitStrip->checkLocks();
}

// Covers all three strips, hidden ones too, unlike update.
void ShopUpgradePanel::updateClipRects() {
    for (ScrollingCardStrip* strip : {_heroStrip.get(), _unitStrip.get(), _supportStrip.get()}) {
        strip->updateClipRect();
    }
}

void ShopUpgradePanel::scrollStrip(ScrollingCardStrip& strip, double dy) {
    strip.scrollBy(dy);
}

// The town tab does not scroll by wheel. Otherwise a notch moves the strip by half a hit size,
// whatever the delta's magnitude: with a hit size of 40, a negative delta gives 20 and any other
// gives -20. On macOS the sign is turned round.
void ShopUpgradePanel::wheel(double delta) {
    if (_currentTab == _supportButton.get()) {
        return;
    }
    ScrollingCardStrip& strip = _currentTab == _heroButton.get() ? *_heroStrip : *_unitStrip;
    const double step = engine::toInt(hearth::DeviceUtils::hitSize() * 0.5);
    double dy = delta < 0 ? step : -step;
    if (hearth::DeviceUtils::isOSX()) {
        dy = -dy;
    }
    scrollStrip(strip, dy);
}

void ShopUpgradePanel::onMouseWheel(engine::ScrollWheelEvent& event) {
    wheel(event.delta);
}

// Keeps the focused card in view by scrolling one step when its top lies outside a band of the
// stage. Focus on anything other than a shop card or the axe card is ignored.
void ShopUpgradePanel::onFocusMoved(const std::string& direction, engine::DisplayObject* focus) {
    if (!focus) {
        return;
    }
    const bool onCard = dynamic_cast<ShopCard*>(focus) != nullptr;
    // The focus lands on the purchase button inside the card, so the card's descendants count too.
    const bool onAxe = _goldenAxeCard && (focus == _goldenAxeCard.get() || _goldenAxeCard->contains(focus));
    if (!onCard && !onAxe) {
        return;
    }
    // Moves along a row never scroll.
    auto previous = hearth::FocusManager::prevFocus();
    // The rule holds only when the previous focus was a card too; coming sideways from a tab may
    // still scroll.
    if (dynamic_cast<ShopCard*>(previous.get()) && (direction == "left" || direction == "right")) {
        return;
    }
    ScrollingCardStrip* strip = visibleStrip();
    if (!strip || strip->cards().empty()) {
        return;
    }
    // For cards 200 high the step is 220. With the title's bottom at 60 and a stage 1000 high, the
    // band runs from 71 to 500: a top at 640 scrolls by 220, one at 40 by -220, and one at 300 not
    // at all.
    const double step = engine::toInt(strip->cards().front()->viewHeight() * FOCUS_STEP);
    const double upper = _titleBg->localToGlobal({0, _titleBg->quadHeight()}).y + FOCUS_UPPER_GAP * step;
    const double lower = hearth::DeviceUtils::stageHeight() * FOCUS_LOWER_LIMIT;
    const double top = focus->getBounds(nullptr).y;
    if (top > lower) {
        scrollStrip(*strip, step);
    } else if (top < upper) {
        scrollStrip(*strip, -step);
    }
}

// Applies the gold rule at once, so the pack need not wait for the next change of gold. Null is
// accepted and leaves no pack to update.
void ShopUpgradePanel::setBoosterPack(std::shared_ptr<ShopBoosterPack> pack) {
    _boosterPack = std::move(pack);
    onGoldChanged();
}

void ShopUpgradePanel::onGoldChanged() {
    if (_boosterPack) {
        // Gold equal to the cost still enables the pack.
        _boosterPack->setEnabled(game::GameModel::gold() >= _boosterPack->cost());
    }
}

}  // namespace screens
