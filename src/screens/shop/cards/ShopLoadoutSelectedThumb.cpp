/*
 * Builds one party slot as layered pictures inside a button and turns a press on it into a removal
 * request. setType drives everything: it stores the kind, swaps the picture, shows or hides the
 * view and lays it out again. The slot never empties itself; it only dispatches removeClicked with
 * its own pointer and leaves the change to the listener. init has to run before setType or
 * updateLayout, since both use the pictures and the button made there.
 */
#include "screens/shop/cards/ShopLoadoutSelectedThumb.h"

#include <algorithm>

#include "game/core/Sounds.h"
#include "game/model/ShopItemData.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/cards/CardArt.h"

namespace screens {
namespace {

// The unit stands in the grid's own frame, so that its picture's edges never show against the side bar.
constexpr double FRAME_WIDTH = 0.9;    // of the slot's width, inside the side bar's column
constexpr double FRAME_HEIGHT = 0.95;  // of the slot's height
constexpr double INSET = 0.06;         // of the frame's width, as in the grid
constexpr std::uint32_t BACKGROUND = 0x302F2D;
const std::string FRAME = "unit_frame";

}  // namespace

void ShopLoadoutSelectedThumb::init() {
    SizableGpuView::init();
    _face = engine::make<engine::Sprite>();
    _back = engine::make<engine::Image>(hearth::Textures::getColor(BACKGROUND));
    _face->addChild(_back);
    _frame = cardArt::image(FRAME);
    _face->addChild(_frame);
    _remove = cardArt::image("removeButton");
    _face->addChild(_remove);
    _button = engine::make<hearth::SpriteButton>(_face);
    // A pressed slot keeps its size.
    _button->scaleWhenDown = 1;
    _button->triggered.add(this, [this] { dispatchButtonEvent(); });
    addChild(_button);
    // A new slot holds no kind yet, so it starts hidden until setType gives it one.
    setVisible(false);
}

void ShopLoadoutSelectedThumb::destroy() {
    if (_button) {
        _button->triggered.removeOwner(this);
    }
    removeClicked.removeAll();
    SizableGpuView::destroy();
}

// Reached from the button and from a focus press alike. An empty slot does nothing, not even the
// click sound.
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
        // Index 1 puts the picture above the background, at 0, and below the frame, which has to
        // cover its edges.
        _face->addChildAt(_picture, 1);
    }
    updateLayout();
}

// Does nothing until the view has a size. The frame takes the smaller of the two widths allowed by
// the slot's width and height: in a 100 by 100 slot with a frame aspect of 1.2, that is min(90, 95
// / 1.2), about 79 wide and 95 high.
void ShopLoadoutSelectedThumb::updateLayout() {
    const double w = viewWidth();
    const double h = viewHeight();
    if (w <= 0 || h <= 0) {
        return;
    }
    _button->layer().setScale(1);
    const auto& frame = _frame->texture();
    const double frameAspect = frame->width() > 0 ? frame->height() / frame->width() : 1.2;
    const double frameWidth = std::min(w * FRAME_WIDTH, h * FRAME_HEIGHT / frameAspect);
    const double frameHeight = frameWidth * frameAspect;
    const double left = (w - frameWidth) / 2;
    const double top = (h - frameHeight) / 2;
    _frame->setQuadSize(frameWidth, frameHeight);
    _frame->setPosition(left, top);
    const double inset = frameWidth * INSET;
    const double innerWidth = frameWidth - 2 * inset;
    const double innerHeight = frameHeight - 2 * inset;
    _back->setQuadSize(innerWidth, innerHeight);
    _back->setPosition(left + inset, top + inset);
    if (_picture) {
        const auto& texture = _picture->texture();
        const double aspect = texture->width() > 0 ? texture->height() / texture->width() : 1;
        // As wide as the frame's opening, standing on its bottom, never taller than it.
        double width = innerWidth;
        double height = width * aspect;
        if (height > innerHeight) {
            height = innerHeight;
            width = height / aspect;
        }
        _picture->setQuadSize(width, height);
        _picture->setPosition((w - width) / 2, top + frameHeight - inset - height);
    }
    const auto& mark = _remove->texture();
    const double markAspect = mark->height() > 0 ? mark->width() / mark->height() : 1;
    const double markHeight = h * 0.35;
    // The negative x below puts the mark outside the slot's own area, so the button's content
    // reaches further left than the view's width tells.
    _remove->setQuadSize(markHeight * markAspect, markHeight);
    // Just left of the slot, halfway down.
    _remove->setPosition(-markHeight * markAspect, (h - markHeight) / 2);
    _button->center();
}

}  // namespace screens
