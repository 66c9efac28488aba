#include "screens/shop/cards/ShopLoadoutSelectedThumb.h"

#include <algorithm>

#include "game/core/Sounds.h"
#include "game/model/ShopItemData.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

constexpr double PICTURE_HEIGHT = 0.9;  // of the slot's height

}  // namespace

void ShopLoadoutSelectedThumb::init() {
    SizableGpuView::init();
    _face = engine::make<engine::Sprite>();
    _remove = cardArt::image("removeButton");
    _face->addChild(_remove);
    _button = engine::make<hearth::SpriteButton>(_face);
    _button->scaleWhenDown = 1;
    _button->triggered.add(this, [this] { dispatchButtonEvent(); });
    addChild(_button);
    setVisible(false);
}

void ShopLoadoutSelectedThumb::destroy() {
    if (_button) {
        _button->triggered.removeOwner(this);
    }
    removeClicked.removeAll();
    SizableGpuView::destroy();
}

void ShopLoadoutSelectedThumb::dispatchButtonEvent() {
    if (!_type) {
        return;
    }
    removeClicked.dispatch(this);
    game::Sounds::click();
}

void ShopLoadoutSelectedThumb::setType(std::optional<std::string> value) {
    _type = std::move(value);
    setVisible(_type.has_value());
    if (_picture) {
        _picture->removeFromParent();
        _picture = nullptr;
    }
    if (_type) {
        _picture = cardArt::image(game::ShopItemData::getItem(*_type)->frontImage);
        _face->addChildAt(_picture, 0);
    }
    updateLayout();
}

void ShopLoadoutSelectedThumb::updateLayout() {
    const double w = viewWidth();
    const double h = viewHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    _button->layer().setScale(1);
    if (_picture) {
        const auto& texture = _picture->texture();
        const double aspect = texture->height() > 0 ? texture->width() / texture->height() : 1;
        // As tall as the slot allows, never wider than it.
        const double height = std::min(h * PICTURE_HEIGHT, w / aspect);
        _picture->setQuadSize(height * aspect, height);
        _picture->setPosition((w - height * aspect) / 2, (h - height) / 2);
    }
    const auto& mark = _remove->texture();
    const double markAspect = mark->height() > 0 ? mark->width() / mark->height() : 1;
    const double markHeight = h * 0.35;
    _remove->setQuadSize(markHeight * markAspect, markHeight);
    // Just left of the slot, halfway down.
    _remove->setPosition(-markHeight * markAspect, (h - markHeight) / 2);
    _button->center();
}

}  // namespace screens
