#pragma once
/// One tab of the upgrade panel: the cards of one list of upgrades in a grid, in a clipped window that the player
/// scrolls up and down with a finger or the mouse. It tells a tap on a card from a drag, reports tapped cards and
/// refused buys, and hides the cards that lie off the screen.

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "engine/display/scroll/Scroller.h"
#include "game/model/ShopItemData.h"
#include "hearth/views/SizableGpuView.h"
#include "screens/shop/cards/ShopCard.h"

namespace engine {
class TouchEvent;
}

namespace screens {

class ScrollingCardStrip final : public hearth::SizableGpuView {
public:
    using Items = std::vector<std::shared_ptr<game::ShopItemData>>;

    explicit ScrollingCardStrip(Items items, int cols = 3) : _items(std::move(items)), _cols(cols) {}
    void init() override;
    void destroy() override;
    /// The first layout builds the cards and the scroller; later ones build nothing.
    void updateLayout() override;

    /// Hides the cards wholly off the stage; the panel calls it each frame for the current tab.
    void updateVisibleCards();
    /// Follows the strip's place on the stage, as while the shop slides the panel.
    void updateClipRect();
    void checkLocks();

    /// Moves the content by a step from outside (wheel, focus), within the panel's own bounds.
    void scrollBy(double dy);

    /// Whether the current or the last touch dragged the content; it holds until that touch has been handled.
    bool dragged() const { return _dragged; }

    const Items& items() const { return _items; }
    int cols() const { return _cols; }
    const std::vector<std::shared_ptr<ShopCard>>& cards() const { return _cards; }
    engine::Sprite& content() const { return *_content; }
    engine::Scroller& scroller() { return _scroller; }
    ShopCard* selectedCard() const { return _selectedCard; }
    int cardWidth() const { return _cardWidth; }
    /// From the content's top to the bottom of its lowest child.
    double contentHeight() const;
    /// The card width for a column count, as a share of the strip's width.
    static double cardWidthShare(int cols);

    engine::Signal<ShopCard*> cardClicked;
    engine::Signal<> buyFailed;

private:
    void buildCards();
    void selectCard(ShopCard* card);
    void onCardTouch(ShopCard* card, engine::TouchEvent& event);
    void onCardFocusClicked(ShopCard* card);
    void onContentTouch(engine::TouchEvent& event);
    void onFrame(double seconds);
    void relayBuyFailed() { buyFailed.dispatch(); }

    Items _items;
    int _cols;
    std::vector<std::shared_ptr<ShopCard>> _cards;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Quad> _backing;
    engine::Scroller _scroller;
    ShopCard* _selectedCard = nullptr;
    int _cardWidth = 0;
    double _globalTop = 0;
    bool _measured = false;
    bool _built = false;
    bool _dragged = false;
    int _touchId = -1;
};

}  // namespace screens
