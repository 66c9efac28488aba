/*
 * Turns a share of a cost into the look and touch state of a button. setPercentFull() is the way
 * in: it stores the share, switches touch, gem and veils, and tells listeners only when the button
 * becomes full or stops being so. SoloUnitButton swaps the picture for a card with a portrait and
 * overrides the size methods, so the base class's veil code fits both. The gem is not a child of
 * the button, so it is moved, hidden and destroyed by hand.
 */
#include "game/hud/SoloButton.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/hud/GemCounter.h"
#include "game/model/ShopItemData.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr const char* OVERLAY_TEXTURE = "hud/swatch-black-fade";
// A summon card: its background is 0.7 of its width high; the portrait stands out of it.
constexpr double PORTRAIT_HEIGHT = 1.3;  // card heights
constexpr double PORTRAIT_Y = -0.15;     // card heights
constexpr double GEM_X = 0.05;           // the button's widths, for a left-aligned gem

/// The card picture's region: the second part of the upgrade's card art path.
std::string portraitName(const std::string& frontImage) {
    // "a/b/c" and "a/b" both give "b"; a path without a slash is returned whole.
    const auto first = frontImage.find('/');
    if (first == std::string::npos) {
        return frontImage;
    }
    const auto second = frontImage.find('/', first + 1);
    return frontImage.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

// NaN equals no number, so the first setPercentFull() gets past its equality test even when it
// brings 0.
SoloButton::SoloButton(std::shared_ptr<engine::Image> image, std::shared_ptr<GemCounter> gem)
    : _image(std::move(image)), _gem(std::move(gem)), _percentFull(engine::NaN) {}

void SoloButton::init() {
    SizableGpuView::init();
    _overlay = hearth::Textures::getImage(OVERLAY_TEXTURE);
    _overlay2 = hearth::Textures::getImage(OVERLAY_TEXTURE);
    // The picture goes in before the veils, so that they are drawn over it.
    if (_image) {
        addChild(_image);
    }
    for (const auto& overlay : {_overlay, _overlay2}) {
        overlay->setTouchable(false);
        addChild(overlay);
    }
    _rollOverHandler = engine::make<hearth::RollOverHandler>(
        hearth::RollOverTargets{std::static_pointer_cast<engine::DisplayObject>(_image)});
}

void SoloButton::destroy() {
    _rollOverHandler->destroy();
    enableChanged.removeAll();
    _gem->destroy();
    SizableGpuView::destroy();
}

void SoloButton::updateLayout() {
    _image->setWidth(viewWidth());
    // Only the width of the view counts here: the height follows from the picture's own
    // proportions.
    _image->setScaleY(_image->scaleX());
    layOutOverlays(_image->width(), _image->height());
}

void SoloButton::layOutOverlays(double width, double height) {
    for (const auto& overlay : {_overlay, _overlay2}) {
        overlay->setWidth(width);
        overlay->setHeight(height);
        overlay->setY(0);
    }
    setPercentFullLayout();
}

void SoloButton::setPercentFull(double value) {
    if (value == _percentFull) {
        return;
    }
    const bool full = value >= 1;
    // _enabled starts false, so a first value below 1 dispatches nothing. The signal goes out
    // last, when listeners can already read the new state.
    const bool changed = full != _enabled;
    _percentFull = value;
    _enabled = full;
    _gem->enableNotes(full);
    setTouchable(full);
    showOverlay(!full);
    setPercentFullLayout();
    if (changed) {
        enableChanged.dispatch();
    }
}

void SoloButton::setPercentFullLayout() {
    if (_enabled || std::isnan(_percentFull)) {
        return;
    }
    // The part still missing, from the bottom up, is doubly dark.
    const double height = buttonHeight() / std::abs(scaleY());
    // With a share of 0.25 and a height of 80, this veil is 60 high and starts at 20. The second
    // veil keeps the full height, so the rest is dark once.
    _overlay->setHeight((1 - _percentFull) * height);
    _overlay->setY(height - _overlay->height());
}

void SoloButton::showOverlay(bool value) {
    _overlay->setVisible(value);
    _overlay2->setVisible(value);
}

bool SoloButton::overlayShown() const {
    return _overlay->visible();
}

void SoloButton::setPosition(double x, double y) {
    setX(x);
    setY(y);
    _gem->setY(y - yOffset * _gem->gemOn().height());
    _gem->setX(_gem->rightAlign() ? x : x + GEM_X * viewWidth());
    _gem->updateLayout();
}

double SoloButton::buttonWidth() const {
    return _image->width() * scaleX();
}

double SoloButton::buttonHeight() const {
    return _image->height() * scaleY();
}

SoloUnitButton::SoloUnitButton(std::shared_ptr<ShopItemData> item, std::shared_ptr<GemCounter> gem)
    : SoloButton(nullptr, std::move(gem)), _shopItem(std::move(item)) {}

void SoloUnitButton::init() {
    // Both images must exist before the base init(), which adds _image as a child and hands it to
    // the roll-over handler. The card then goes to index 0, beneath the portrait.
    _bg = hearth::Textures::getImage("hud/cardBgBlue");
    _image = hearth::Textures::getImage(portraitName(_shopItem->frontImage));
    SoloButton::init();
    addChildAt(_bg, 0);
}

void SoloUnitButton::updateLayout() {
    _bg->setWidth(viewWidth());
    _bg->setHeight(viewHeight());
    // Starting 0.15 above the card and 1.3 card heights tall, the portrait ends 0.15 below it.
    _image->setHeight(PORTRAIT_HEIGHT * _bg->height());
    _image->setScaleX(_image->scaleY());
    _image->setX(engine::toInt((_bg->width() - _image->width()) / 2));
    _image->setY(PORTRAIT_Y * _bg->height());
    layOutOverlays(_bg->width(), _bg->height());
}

const std::string& SoloUnitButton::followerType() const {
    return _shopItem->followerType;
}

double SoloUnitButton::buttonWidth() const {
    return _bg->width() * scaleX();
}

double SoloUnitButton::buttonHeight() const {
    return _bg->height() * scaleY();
}

void SoloUnitButton::setShown(bool value) {
    setVisible(value);
    gem()->setShown(value);
}

}  // namespace game
