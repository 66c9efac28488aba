/*
 * Shows a booster pack as one button and passes its taps on through clicked. Init stacks the
 * background, the button plate and the lettering in a face sprite; layout stretches the background
 * and adds the price. The order of the face's children matters, because layout finds the
 * background by index and recognises a missing price by the count.
 */
#include "screens/shop/cards/ShopBoosterPack.h"

#include "engine/display/filters/ColorMatrixFilter.h"
#include "game/model/Colors.h"
#include "hearth/text/GpuText.h"
#include "hearth/ui/Slice3ImageHz.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

constexpr double PRESSED = 0.98;
constexpr double PRICE_SIZE = 0.12;  // of the face's height

}  // namespace

void ShopBoosterPack::init() {
    SizableGpuView::init();
    auto face = engine::make<engine::Sprite>();
    auto bg =
        engine::make<hearth::Slice3ImageHz>(cardArt::texture("boosterPackLeft"), cardArt::texture("boosterPackMiddle"),
                                            cardArt::texture("boosterPackRight"));
    face->addChild(bg);
    face->addChild(cardArt::image("boosterPackButtonBg"));
    face->addChild(cardArt::image("boosterPackText"));
    _button = engine::make<hearth::SpriteButton>(face);
    _button->scaleWhenDown = PRESSED;
    _button->triggered.add(this, [this] { clicked.dispatch(); });
    addChild(_button);
}

void ShopBoosterPack::updateLayout() {
    auto& face = *_button->sprite();
    auto* bg = dynamic_cast<hearth::Slice3ImageHz*>(face.getChildAt(0).get());
    if (bg) {
        bg->setSize(viewWidth(), viewHeight());
    }
    // Init adds three children, so fewer than four means that the price is still to be made; later
    // layouts skip this. At a height of 200 the text size is 24 and its top lies at 152.
    if (face.numChildren() < 4) {
        auto price = hearth::GpuText::getStrokedText(std::to_string(COST) + " G", viewHeight() * PRICE_SIZE,
                                                     game::Colors::TEXT_GOLD, 0, 0);
        price->setPosition((viewWidth() - price->width()) / 2, viewHeight() * (1 - 2 * PRICE_SIZE));
        face.addChild(price);
    }
    _button->center();
}

bool ShopBoosterPack::enabled() const {
    return _button->isEnabled();
}

// Disabling also drains the face of its colour through a filter; enabling removes that filter.
void ShopBoosterPack::setEnabled(bool value) {
    _button->setEnabled(value);
    if (value) {
        _button->sprite()->setFilter(nullptr);
    } else {
        auto grey = std::make_shared<engine::ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        _button->sprite()->setFilter(grey);
    }
}

void ShopBoosterPack::destroy() {
    if (_button) {
        _button->triggered.removeOwner(this);
    }
    clicked.removeAll();
    SizableGpuView::destroy();
}

}  // namespace screens
