/*
 * Draws a wide card whose whole face is one button, and reports presses through `clicked`, leaving
 * the purchase itself to the listeners. `init` builds the background and the axe and subscribes to
 * the gold and unlock signals. The texts wait for the first `updateLayout` with a real size,
 * because the price is drawn at a size taken from the card's height. After that two things change
 * the card: `checkButtonBg` swaps the background as gold comes and goes, and `showSoldOutText`
 * ends the sale, whether the axe is bought while the card is open or was owned before.
 */
#include "screens/shop/cards/ShopCardGoldenAxe.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/filters/GlowFilter.h"
#include "game/model/Colors.h"
#include "game/model/GameModel.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

constexpr double PRESSED = 0.98;
// In parts of the card's height, or of its width where named.
constexpr double TEXT_LEFT = 0.06;   // of the width
constexpr double TEXT_WIDTH = 0.62;  // of the width: clear of the axe
constexpr double TITLE_TOP = 0.1;
constexpr double TITLE_SIZE = 0.2;
constexpr double DESC0_TOP = 0.34;
constexpr double DESC0_SIZE_ENGLISH = 0.17;
constexpr double DESC0_SIZE = 0.13;
constexpr double DESC1_TOP = 0.52;
constexpr double DESC1_SIZE = 0.11;
// In parts of the height the description runs from 0.52 to 0.72, and the price, 0.2 tall with its
// foot at 0.95, starts near 0.75.
constexpr double DESC1_HEIGHT = 0.2;  // ends above the price
constexpr double PRICE_SIZE = 0.2;
constexpr double PRICE_BOTTOM = 0.95;
constexpr double AXE_HEIGHT = 1.05;
constexpr double AXE_OVERHANG = 0.12;  // of the card's height, past its right edge
constexpr double SOLD_OUT_SIZE = 0.2;
constexpr double RIM_BLUR = 0.5;
constexpr double RIM_STRENGTH = 3;

}  // namespace

void ShopCardGoldenAxe::init() {
    SizableGpuView::init();
    setName("goldenAxeCard");
    _face = engine::make<engine::Sprite>();
    _bg = engine::make<hearth::Slice3ImageHz>(cardArt::texture("goldCardLeft"), cardArt::texture("goldCardMiddle"),
                                              cardArt::texture("goldCardRight"));
    _face->addChild(_bg);
    _axe = cardArt::image("glowingGoldenAxe");
    _axe->setTouchable(false);
    _face->addChild(_axe);
    _purchaseButton = engine::make<hearth::SpriteButton>(_face);
    _purchaseButton->setName("goldenAxeButton");
    _purchaseButton->scaleWhenDown = PRESSED;
    // The button is disabled once the axe is sold; full opacity keeps the sold-out card from
    // fading.
    _purchaseButton->alphaWhenDisabled = 1;
    _purchaseButton->triggered.add(this, [this] { clicked.dispatch(); });
    addChild(_purchaseButton);
    _rollOver = engine::make<hearth::RollOverHandler>(hearth::RollOverTargets{_purchaseButton});
    game::GameModel::goldenAxeUnlocked.addOnce(this, &ShopCardGoldenAxe::showSoldOutText);
    game::GameModel::goldChanged.add(this, &ShopCardGoldenAxe::checkButtonBg);
    // The background starts with the gold textures and `_goldLook` starts true to match, so this
    // first call changes something only when the gold falls short or the axe is already owned.
    checkButtonBg();
}

void ShopCardGoldenAxe::destroy() {
    // The button and the roll-over handler exist only after `init`, hence the checks; the static
    // signals of the model outlive the card, so its subscriptions must go in either case.
    if (_purchaseButton) {
        _purchaseButton->triggered.removeOwner(this);
    }
    if (_rollOver) {
        _rollOver->destroy();
    }
    clicked.removeAll();
    game::GameModel::goldenAxeUnlocked.removeOwner(this);
    game::GameModel::goldChanged.removeOwner(this);
    SizableGpuView::destroy();
}

void ShopCardGoldenAxe::checkButtonBg() {
    const bool gold =
        !game::GameModel::isGoldenAxeEnabled() && game::GameModel::gold() >= game::GameModel::GOLDEN_AXE_COST;
    // Gold can change often while the look seldom does, so the textures are set only when the
    // answer flips.
    if (gold == _goldLook) {
        return;
    }
    _goldLook = gold;
    if (gold) {
        _bg->setTextures(cardArt::texture("goldCardLeft"), cardArt::texture("goldCardMiddle"),
                         cardArt::texture("goldCardRight"));
    } else {
        _bg->setTextures(cardArt::texture("disabledCardLeft"), cardArt::texture("disabledCardMiddle"),
                         cardArt::texture("disabledCardRight"));
    }
    // The new textures are fitted to the card again. Before the first layout there is no size to
    // apply, and `updateLayout` will do it.
    if (viewWidth() > 0) {
        _bg->setSize(viewWidth(), viewHeight());
    }
}

void ShopCardGoldenAxe::updateLayout() {
    const double w = viewWidth();
    const double h = viewHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    // A layout may come while the button is held and scaled down, so both scales go back to 1
    // before anything is placed.
    _purchaseButton->setScale(1);
    _purchaseButton->layer().setScale(1);
    _bg->setSize(engine::toInt(w), engine::toInt(h));
    const auto& picture = _axe->texture();
    const double aspect = picture->height() > 0 ? picture->width() / picture->height() : 1;
    _axe->setQuadSize(h * AXE_HEIGHT * aspect, h * AXE_HEIGHT);
    // The axe's right edge lands 0.12 of the height past the card's. On a card 600 by 200 a square
    // axe is 210 wide, so it starts at 600 + 24 - 210 = 414 and, being taller than the card, at -5
    // from the top.
    _axe->setPosition(w + h * AXE_OVERHANG - _axe->quadWidth(), (h - _axe->quadHeight()) / 2);

    // The texts are made once; later layouts reuse them and go through `place` below.
    if (!_title) {
        // One line each, shrunk to fit; a dark rim keeps the light letters readable on the gold.
        auto outlined = [] { return std::make_shared<engine::GlowFilter>(0x000000, 1, RIM_BLUR, RIM_STRENGTH); };
        _title = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_ALMOST_WHITE);
        _title->setWordWrap(false);
        _title->setShrinkToFit(true);
        _title->setText(hearth::getString("GOLDEN_AXE_TITLE", true));
        _title->setFilter(outlined());
        _face->addChild(_title);
        _desc0 = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_GOLD);
        _desc0->setWordWrap(false);
        _desc0->setShrinkToFit(true);
        _desc0->setText(hearth::getString("GOLDEN_AXE_DESC0"));
        _desc0->setFilter(outlined());
        _face->addChild(_desc0);
        _desc1 = hearth::GpuText::getRegular(1, 1, game::Colors::TEXT_DARK_BROWN);
        _desc1->setWordWrap(true);
        _desc1->setShrinkToFit(true);
        _desc1->setText(hearth::getString("GOLDEN_AXE_DESC1"));
        _face->addChild(_desc1);
        _price = hearth::GpuText::getStrokedText(std::to_string(game::GameModel::GOLDEN_AXE_COST) + " G",
                                                 h * PRICE_SIZE, game::Colors::TEXT_DARK_BROWN, 0, 0);
        _face->addChild(_price);
    }
    // The texts keep clear of the axe.
    const double textWidth = std::min(w * TEXT_WIDTH, _axe->x() - w * TEXT_LEFT);
    // The three shrinking texts share a left edge and a width. On a card 600 by 200 with a square
    // axe at 414, the width is the smaller of 372 and 414 - 36 = 378, so 372; a taller card brings
    // a wider axe, and then the second limit takes over.
    auto place = [w, h, textWidth](engine::TextField& text, double top, double size, double height) {
        text.setFontSize(h * size);
        text.setBoxSize(textWidth, h * height);
        text.setPosition(w * TEXT_LEFT, h * top);
    };
    // The box is 1.2 times the letter size to leave room for a full line. The title so ends at 0.1
    // + 0.24 = 0.34, just where the next line begins.
    place(*_title, TITLE_TOP, TITLE_SIZE, TITLE_SIZE * 1.2);
    const double desc0 = hearth::Strings::isEnglish ? DESC0_SIZE_ENGLISH : DESC0_SIZE;
    place(*_desc0, DESC0_TOP, desc0, desc0 * 1.2);
    place(*_desc1, DESC1_TOP, DESC1_SIZE, DESC1_HEIGHT);
    _price->setPosition(w * TEXT_LEFT, h * PRICE_BOTTOM - _price->height());

    _purchaseButton->center();
    // A save that already owns the axe gets no unlock signal, so the state is asked here, after
    // the price exists and can be hidden.
    if (game::GameModel::isGoldenAxeEnabled()) {
        showSoldOutText();
    }
}

// Runs from the unlock signal or from any layout of an owned card, so it must bear being repeated:
// the text is made once, and the subscription is dropped here because the layout path does not use
// up the `addOnce`.
void ShopCardGoldenAxe::showSoldOutText() {
    _soldOut = true;
    game::GameModel::goldenAxeUnlocked.removeOwner(this);
    if (_price) {
        _price->setVisible(false);
    }
    _purchaseButton->setEnabled(false);
    // Without a size the text cannot be drawn yet; the next layout calls again and makes it then.
    if (!_soldOutText && viewWidth() > 0) {
        // Where the price stood.
        _soldOutText = hearth::GpuText::getStrokedText(hearth::getString("SHOP_SOLD_OUT", true),
                                                       viewHeight() * SOLD_OUT_SIZE, game::Colors::TEXT_BRIGHT_RED);
        _soldOutText->setTouchable(false);
        _soldOutText->setPosition(viewWidth() * TEXT_LEFT, viewHeight() * PRICE_BOTTOM - _soldOutText->height());
        _face->addChild(_soldOutText);
    }
    checkButtonBg();
}

}  // namespace screens
