/*
 * Lays out shop cards in a grid on one content sprite and scrolls that sprite vertically. The
 * first layout with a width builds the cards; from then on touches feed the scroller, and its y is
 * copied back to the content on moves, on release and on each frame while it still moves. Card
 * touches run beside this: a press selects a card, a drag drops the selection, and a release
 * without a drag reports the card. Code that moves the content directly must also tell the
 * scroller, or the two positions drift apart.
 */
#include "screens/shop/cards/ScrollingCardStrip.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/GameInputs.h"
#include "hearth/device/DeviceUtils.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

// Card widths in parts of the strip's width, by the number of columns.
constexpr double CARD_WIDTH_3 = 0.31;
constexpr double CARD_WIDTH_4 = 0.24;
constexpr double CARD_WIDTH_5 = 0.18;
// In parts of the strip's height.
constexpr double TOP_MARGIN = 0.08;
constexpr double TOP_MARGIN_WIDE = 0.11;
constexpr double SCROLL_BOUNDS = 0.7;
// In card widths, and in card heights for the rows.
constexpr double COLUMN_STEP = 1.09;
// Four columns need the tighter step to fit: 0.24 * (3 * 1.05 + 1) = 0.996 of the strip's width,
// while a step of 1.09 would give 1.025.
constexpr double COLUMN_STEP_4 = 1.05;
constexpr double ROW_STEP = 1.09;
// A touch must move this part of a touch target vertically before it drags the strip.
constexpr double HOLD_AREA = 0.1;
// The step scrolls leave this many touch targets of room below the last row.
constexpr double BOTTOM_ROOM = 3;
constexpr double CLIP_TOP_LIMIT = 0.95;  // of the strip's height

}  // namespace

double ScrollingCardStrip::cardWidthShare(int cols) {
    switch (cols) {
        case 4:
            return CARD_WIDTH_4;
        case 5:
            return CARD_WIDTH_5;
        default:
            return CARD_WIDTH_3;
    }
}

void ScrollingCardStrip::init() {
    SizableGpuView::init();
    _content = engine::make<engine::Sprite>();
    _content->setName("cardStrip");
    _content->touched.add(this, &ScrollingCardStrip::onContentTouch);
    addChild(_content);
    enterFrame.add(this, &ScrollingCardStrip::onFrame);
}

void ScrollingCardStrip::updateLayout() {
    _cardWidth = engine::toInt(viewWidth() * cardWidthShare(_cols));
    // A layout without a width is passed over, since the cards take their size and places from it
    // once.
    if (!_built && viewWidth() > 0) {
        _built = true;
        buildCards();
    }
}

// Measured in the content's own space, so scrolling does not change it. The top margin counts:
// children from y 48 with a height of 852 give 900.
double ScrollingCardStrip::contentHeight() const {
    const engine::Rect bounds = _content->getBounds(_content.get());
    return std::max(0.0, bounds.y + bounds.height);
}

void ScrollingCardStrip::buildCards() {
    const bool wide = hearth::DeviceUtils::isWidescreen() && !game::GameInputs::bigPictureMode;
    const double top = viewHeight() * (wide ? TOP_MARGIN_WIDE : TOP_MARGIN);
    const double step = _cardWidth * (_cols == 4 ? COLUMN_STEP_4 : COLUMN_STEP);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto card = engine::make<ShopCard>(_items[i]);
        card->setTouchable(true);
        // The listener holds a plain pointer; a shared one, stored in the card's own signal, would
        // keep the card alive through itself.
        ShopCard* raw = card.get();
        card->touched.add(this, [this, raw](engine::TouchEvent& event) { onCardTouch(raw, event); });
        card->frontClicked.add(this, &ScrollingCardStrip::onCardFocusClicked);
        _content->addChild(card);
        // The height of 0 is a placeholder: the card sets its own from its front. This must come
        // before the row is placed, which reads viewHeight.
        card->setSize(_cardWidth, 0);
        card->back()->buyFailed.add(this, &ScrollingCardStrip::relayBuyFailed);
        // With three columns, item 7 lands in column 1 of row 2, both counted from 0.
        const int column = static_cast<int>(i) % _cols;
        const int row = static_cast<int>(i) / _cols;
        card->setPosition(column * step, top + row * ROW_STEP * card->viewHeight());
        card->origin = {card->x(), card->y()};
        _cards.push_back(card);
    }
    // Touches in the gaps between the cards still reach the content and scroll it.
    _backing = engine::make<engine::Quad>(std::max(1, viewWidth()), std::max(1.0, contentHeight()));
    _backing->setAlpha(0);
    // Index 0 puts the quad behind the cards, so it does not take their touches.
    _content->addChildAt(_backing, 0);

    engine::ScrollerSettings& settings = _scroller.settings();
    settings.horizontal = false;
    settings.vertical = true;
    settings.holdDistance = hearth::DeviceUtils::hitSize() * HOLD_AREA;
    settings.overscroll = true;
    settings.overscrollResistance = 0.5;
    settings.animationDuration = 200ms;
    settings.animationEase = engine::Ease::ExpoOut;
    _scroller.setViewport(viewWidth(), viewHeight() * SCROLL_BOUNDS - _content->y());
    _scroller.setContent(viewWidth(), contentHeight());
    updateClipRect();
}

// Clears the mark on the whole strip before setting a new one. A locked card gets no mark but is
// still remembered, so a tap on it is reported too; null just deselects.
void ScrollingCardStrip::selectCard(ShopCard* card) {
    for (const auto& each : _cards) {
        each->setSelected(false);
    }
    if (card && !card->isLocked()) {
        card->setSelected(true);
    }
    _selectedCard = card;
}

void ScrollingCardStrip::onCardTouch(ShopCard* card, engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(card);
    if (!touch || touch->phase == engine::TouchPhase::Hover) {
        return;
    }
    if (touch->phase == engine::TouchPhase::Began) {
        selectCard(card);
        return;
    }
    // A tap needs a release that was not cancelled, no drag in progress and a selection that no
    // drag has cleared. The finger must also still be over the card, in stage coordinates.
    if (touch->phase == engine::TouchPhase::Ended && !touch->cancelled && !_scroller.dragging() && _selectedCard) {
        const engine::Rect bounds = card->getBounds(nullptr);
        if (bounds.contains({touch->globalX, touch->globalY})) {
            cardClicked.dispatch(_selectedCard);
        }
    }
}

void ScrollingCardStrip::onCardFocusClicked(ShopCard* card) {
    cardClicked.dispatch(card);
}

void ScrollingCardStrip::onContentTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(_content.get());
    if (!touch || touch->phase == engine::TouchPhase::Hover) {
        return;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Began:
            _dragged = false;
            // Size and position are handed over afresh at each press, as the content's height may
            // have changed since the last one.
            _scroller.setContent(viewWidth(), contentHeight());
            _scroller.setPosition(0, _content->y());
            _scroller.touchBegan(touch->globalX, touch->globalY, touch->timestamp);
            break;
        case engine::TouchPhase::Moved:
            if (_scroller.dragging() && _selectedCard) {
                selectCard(nullptr);
            }
            _scroller.touchMoved(touch->globalX, touch->globalY, touch->timestamp);
            // Stays set for the rest of the touch once the scroller has reported a drag, until the
            // release clears it.
            _dragged = _dragged || _scroller.dragging();
            _content->setY(_scroller.y());
            break;
        case engine::TouchPhase::Ended:
            _scroller.touchEnded(touch->globalX, touch->globalY, touch->timestamp);
            _content->setY(_scroller.y());
            // Whatever the release reached has been handled by now; a key press after it is no drag.
            _dragged = false;
            break;
        case engine::TouchPhase::Hover:
            break;
    }
}

void ScrollingCardStrip::onFrame(double seconds) {
    if (!_built) {
        return;
    }
    if (_scroller.moving()) {
        _scroller.advance(engine::Ms{seconds * 1000});
        _content->setY(_scroller.y());
    }
}

// A positive step moves the content up. With a view of 600, content of 1000 and touch targets of
// 40, y stays between 600 - 1000 - 120 = -520 and 0.
void ScrollingCardStrip::scrollBy(double dy) {
    // Otherwise a motion still running would overwrite the new position on the next frame.
    _scroller.stop();
    double y = _content->y() - dy;
    // When the cards fit, a step leaves them at the top.
    const double lowest =
        std::min(0.0, static_cast<double>(engine::toInt(viewHeight() - contentHeight() -
                                                        BOTTOM_ROOM * hearth::DeviceUtils::hitSize())));
    if (y < lowest) {
        y = lowest;
    } else if (y > 0) {
        y = 0;
    }
    _content->setY(y);
    _scroller.setContent(viewWidth(), contentHeight());
    _scroller.setPosition(0, y);
}

void ScrollingCardStrip::updateVisibleCards() {
    if (_cards.empty()) {
        return;
    }
    // The strip's stage position is taken once, on the first call with cards, and reused for later
    // visibility checks.
    if (!_measured) {
        _measured = true;
        _globalTop = localToGlobal({0, 0}).y;
    }
    // Limits for a card's y within the strip. With the strip at 100, cards 200 tall and a stage of
    // 800, a card is hidden below -300 or above 700.
    const double upper = -_globalTop - _cards.front()->viewHeight();
    const double lower = hearth::DeviceUtils::stageHeight() - _globalTop;
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        ShopCard& card = **it;
        // A card that has been moved to another parent is not placed by this content, so its y
        // says nothing here and it stays visible.
        if (card.parent() != _content.get()) {
            card.setVisible(true);
            continue;
        }
        const double y = _content->y() + card.y();
        card.setVisible(!(y < upper || y > lower));
    }
}

void ScrollingCardStrip::updateClipRect() {
    if (!_content) {
        return;
    }
    const engine::Point origin = localToGlobal({0, 0});
    const double stageWidth = stage() ? stage()->stageWidth() : hearth::DeviceUtils::stageWidth();
    // Once the strip lies lower than 95% of its height, the window starts above it: at y 1000 with
    // a height of 800, top is 760 and the local y is -240.
    const double top = std::min(origin.y, viewHeight() * CLIP_TOP_LIMIT);
    // The window spans the whole stage's width, so that cards and their glow are never cut at the sides.
    setClipRect(engine::Rect{-origin.x, top - origin.y, stageWidth, static_cast<double>(viewHeight())});
}

void ScrollingCardStrip::checkLocks() {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        (*it)->checkDoorLock();
    }
}

void ScrollingCardStrip::destroy() {
    // A plain pointer into the cards released below, so it is dropped first.
    _selectedCard = nullptr;
    if (_content) {
        setClipRect(std::nullopt);
        _content->touched.removeOwner(this);
        _content->removeChildren();
    }
    cardClicked.removeAll();
    buyFailed.removeAll();
    for (const auto& card : _cards) {
        card->touched.removeOwner(this);
        card->destroy();
    }
    _cards.clear();
    enterFrame.removeOwner(this);
    removeChildren();
    SizableGpuView::destroy();
}

}  // namespace screens
