/*
 * Draws one unit of the grid and switches it between three looks: free, locked and selected. The
 * background, head-shot and frame share one layer that is flattened into a cached picture, so each
 * change of size, filter or frame ends in refreshCache. checkLock sets the locked or free look
 * from the game model, and setSelected moves between free and selected. Each state guards the
 * other: a selected thumb ignores checkLock, and a locked one ignores setSelected.
 */
#include "screens/shop/cards/ShopLoadoutThumb.h"

#include <chrono>

#include "engine/core/Timers.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/FlattenFilter.h"
#include "game/model/GameModel.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {
using namespace std::chrono_literals;

constexpr std::uint32_t BACKGROUND = 0x302F2D;
constexpr double INSET = 0.06;  // of the frame's width, where the background and head-shot sit inside it
constexpr double SELECTED_SCALE = 0.9;
constexpr auto SELECT_TIME = 350ms;

const std::string FRAME = "unit_frame";
const std::string FRAME_DARK = "unit_frame_dark";

}  // namespace

void ShopLoadoutThumb::init() {
    SizableGpuView::init();
    setName("thumb_" + _item->type);
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _bg = engine::make<engine::Image>(hearth::Textures::getColor(BACKGROUND));
    _layer->addChild(_bg);
    _headShot = cardArt::image(_item->frontImage);
    _layer->addChild(_headShot);
    _frame = cardArt::image(FRAME);
    _frameName = FRAME;
    _layer->addChild(_frame);
    // Called last because it sets a filter on the head-shot and may swap the frame's texture; both
    // must exist.
    checkLock();
}

void ShopLoadoutThumb::destroy() {
    triggered.removeAll();
    SizableGpuView::destroy();
}

double ShopLoadoutThumb::thumbWidth() const {
    return _frame->quadWidth();
}

double ShopLoadoutThumb::thumbHeight() const {
    return _frame->quadHeight();
}

// The height follows from the width and the frame's aspect; the view's own height is not used.
// With a width of 100 and an aspect of 1.2 the frame is 120 high and its opening 88 by 108. A
// head-shot of aspect 1.5 would be 132 high, so it is cut to 108 high and 72 wide, standing on the
// opening's bottom.
void ShopLoadoutThumb::updateLayout() {
    const auto& texture = _frame->texture();
    const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 1.2;
    const double w = viewWidth();
    const double h = w * aspect;
    _frame->setQuadSize(w, h);
    const double inset = w * INSET;
    _bg->setQuadSize(w - 2 * inset, h - 2 * inset);
    _bg->setPosition(inset, inset);
    const auto& head = _headShot->texture();
    const double headAspect = head->width() > 0 ? head->height() / head->width() : 1;
    double headWidth = w - 2 * inset;
    double headHeight = headWidth * headAspect;
    if (headHeight > h - 2 * inset) {
        headHeight = h - 2 * inset;
        headWidth = headHeight / headAspect;
    }
    _headShot->setQuadSize(headWidth, headHeight);
    _headShot->setPosition((w - headWidth) / 2, h - inset - headHeight);
    // It shrinks and grows about its centre.
    setPivot(w / 2, h / 2);
    refreshCache();
}

// The name is kept beside the texture so that asking for the frame already shown changes nothing.
void ShopLoadoutThumb::showFrame(const std::string& name) {
    if (name != _frameName) {
        _frameName = name;
        _frame->setTexture(cardArt::texture(name));
    }
}

void ShopLoadoutThumb::refreshCache() {
    engine::flatten(*_layer).refresh();
}

void ShopLoadoutThumb::checkLock() {
    if (_selected) {
        return;
    }
    // Either reason is enough: the model locks the follower type, or the item's level is still 0.
    _locked = game::GameModel::isUnitLocked(_item->followerType) || _item->currentLevel == 0;
    if (_locked) {
        auto dark = std::make_shared<engine::ColorMatrixFilter>();
        dark->adjustBrightness(-1);
        _headShot->setFilter(dark);
        showFrame(FRAME_DARK);
    } else {
        _headShot->setFilter(nullptr);
        showFrame(FRAME);
    }
    setTouchable(!_locked);
    refreshCache();
}

// Setting the value it already has is ignored, so the tween and the refreshes run only on a real
// change.
void ShopLoadoutThumb::setSelected(bool value) {
    if (_locked || value == _selected) {
        return;
    }
    _selected = value;
    if (value) {
        auto grey = std::make_shared<engine::ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        _headShot->setFilter(grey);
        showFrame(FRAME_DARK);
    } else {
        _headShot->setFilter(nullptr);
        showFrame(FRAME);
    }
    setTouchable(!value);
    _scaleTween = engine::tweens().to(this, SELECT_TIME, {{engine::scaleOf(*this), value ? SELECTED_SCALE : 1}},
                                      {.ease = engine::Ease::QuadOut});
    refreshCache();
    // The first refresh shows the new filter and frame at once; this one redraws the cache when
    // the tween's time is up and the scale has settled.
    engine::after(this, SELECT_TIME, [this] { refreshCache(); });
}

}  // namespace screens
