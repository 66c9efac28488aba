/*
 * Draws an upright health bar from three stacked images and a layer of divider lines, and places
 * them by the view's current size. init() makes the images first, because the layout, the dividers
 * and the fill read them. A new layout and a new percentage both end in layOutFill(), which works
 * from the stored _percent and the background's place.
 */
#include "game/hud/MiniMapHealthBar.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double INSET = 0.025;          // of the frame's size, on each side
constexpr double DIVIDER_HEIGHT = 0.04;  // of the bar's height
constexpr std::uint32_t DIVIDER = 0x000000;
}  // namespace

MiniMapHealthBar::MiniMapHealthBar(int width, int height) : _width(width), _height(height) {}

void MiniMapHealthBar::init() {
    SizableGpuView::init();
    setTouchable(false);
    _bg = hearth::Textures::getImage("hud/town-healthbar-bg");
    _fill = hearth::Textures::getImage("hud/town-healthbar-fill");
    _frame = hearth::Textures::getImage("hud/town-healthbar-frame");
    _segmentsLayer = engine::make<engine::Sprite>();
    addChild(_bg);
    addChild(_fill);
    addChild(_frame);
    addChild(_segmentsLayer);
    const auto upgrade = ShopItemData::getItem(ShopItemType::TOWN_HEALTH);
    // Level 0 and a missing item both give one segment, so no divider.
    _segmentsCount = upgrade ? upgrade->currentLevel + 1 : 1;
    setSize(_width, _height);
    setNumSegments(_segmentsCount);
}

void MiniMapHealthBar::setNumSegments(int value) {
    // The dividers are rebuilt from nothing, so the count may also go down. A value of 1 or less
    // leaves none.
    _segmentsLayer->removeChildren();
    _segments.clear();
    for (int i = 0; i < value - 1; ++i) {
        auto divider = engine::make<engine::Image>(hearth::Textures::getColor(DIVIDER));
        _segments.push_back(divider);
        _segmentsLayer->addChild(divider);
    }
    updateLayout();
}

void MiniMapHealthBar::updateLayout() {
    // Skips a layout that comes before init() has made the images.
    if (!_frame) {
        return;
    }
    const double w = viewWidth();
    const double h = viewHeight();
    _frame->setQuadSize(w, h);
    _frame->setScale(1);
    _bg->setPosition(INSET * w, INSET * h);
    _bg->setQuadSize(w * (1 - 2 * INSET), h * (1 - 2 * INSET));
    layOutFill();
    // Three segments in a view 90 high give a step of 30, so the two dividers go to 30 and 60.
    const double step = h / static_cast<double>(_segments.size() + 1);
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        _segments[i]->setQuadSize(_bg->quadWidth(), DIVIDER_HEIGHT * _bg->quadHeight());
        _segments[i]->setPosition(_bg->x(), engine::toInt(step * static_cast<double>(i + 1)));
    }
}

void MiniMapHealthBar::setPercent(double value) {
    _percent = std::clamp(value, 0.0, 1.0);
    layOutFill();
}

void MiniMapHealthBar::layOutFill() {
    // The bar empties from the top down.
    const double height = _percent * _bg->quadHeight();
    // At 0.25 of a background 80 high, the fill is 20 high and starts 60 below the background's
    // top, so its foot stays in place.
    _fill->setQuadSize(_bg->quadWidth(), height);
    _fill->setPosition(_bg->x(), _bg->y() + _bg->quadHeight() - height);
}

}  // namespace game
