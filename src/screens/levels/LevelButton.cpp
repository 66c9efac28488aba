/*
 * Draws a framed picture with labels and turns touches, or a dispatched button event, into the
 * `clicked` signal. Touch phases lead to press, dragTo, release and cancelPress, which share
 * _mouseDown; a touch clicks only if its press is still held at release. Picture, frame and labels
 * sit in one layer that shrinks while pressed and carries a flattening filter, so changes to its
 * content end in refreshCache. init must run before setEnabled or updateLayout, because both use
 * the layer and images it creates.
 */
#include "screens/levels/LevelButton.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/display/Quad.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/FlattenFilter.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/core/Sounds.h"
#include "game/model/Colors.h"
#include "game/model/DayTimes.h"
#include "game/model/GameMode.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"
#include "screens/shop/ShopArt.h"

namespace screens {

namespace {
constexpr double ART_INSET = 0.03;           // of the view's width and height
constexpr double LABEL_HEIGHT = 0.14;        // of the frame's height
constexpr double TOP_LABEL_RISE = 1.4;       // in its own heights above the frame
constexpr double BOTTOM_LABEL_DROP = 1.07;   // in the art's heights below the frame's top
constexpr double BOTTOM_LABEL_CLEAR = 1.03;  // in the frame's heights: never on the frame
constexpr double LOCKED_BRIGHTNESS = -0.35;
constexpr const char* LOCKED_FILL = "";  // the plain fill of a time of day without a locked picture
constexpr int STAND_IN = 200;            // pixels of a square button while its art is missing
constexpr std::uint32_t STAND_IN_ART = 0x9AB8C8;

std::shared_ptr<engine::Texture> picture(const char* name) {
    return ShopArt::textureOr(name, STAND_IN_ART, STAND_IN, STAND_IN);
}
}  // namespace

LevelButton::Art LevelButton::artOf(const std::string& type) {
    if (type == game::GameMode::SURVIVAL) {
        return {"survivalIcon", nullptr, "checkpointButtonWide", true};
    }
    if (type == game::GameMode::ENDLESS) {
        return {"endlessIcon", nullptr, "checkpointButtonWide", true};
    }
    if (type == game::DayTimes::NOON) {
        return {"checkpoint2", "checkpoint2-locked", "checkpointButtonBorder", false};
    }
    if (type == game::DayTimes::EVENING) {
        return {"checkpoint3", "checkpoint3-locked", "checkpointButtonBorder", false};
    }
    if (type == game::DayTimes::NIGHT) {
        return {"checkpoint4", "checkpoint4-locked", "checkpointButtonBorder", false};
    }
    // Any type not matched above, the morning among them, gets the first checkpoint's art.
    return {"checkpoint1", LOCKED_FILL, "checkpointButtonBorder", false};
}

// _type is declared before _art, so artOf reads a member that is already set, not the moved-from
// parameter.
LevelButton::LevelButton(std::string type, std::string topLabel, std::string bottomLabel)
    : _type(std::move(type)),
      _topLabelValue(std::move(topLabel)),
      _bottomLabelValue(std::move(bottomLabel)),
      _art(artOf(_type)) {}

void LevelButton::init() {
    hearth::SizableGpuView::init();
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _bg = engine::make<engine::Image>(picture(_art.picture));
    _layer->addChild(_bg);
    _border = engine::make<engine::Image>(
        ShopArt::textureOr(_art.frame, 0, _art.wide ? 2 * STAND_IN : STAND_IN, STAND_IN, false));
    // Added after the picture, so that the frame lies over the picture's edges.
    _layer->addChild(_border);
    _cache = std::make_shared<engine::FlattenFilter>();
    _layer->setFilter(_cache);
    touched.add(this, &LevelButton::onTouch);
    setName(_type);
}

void LevelButton::setEnabled(bool value) {
    _enabled = value;
    if (!value) {
        // A held press is dropped as the button locks; otherwise it would stay shrunk, since
        // onTouch ignores the later release on a disabled button.
        cancelPress();
    }
    // Wide art has a null lockedPicture, so this test also keeps the character read below from
    // reaching a null pointer. A wide button therefore stops taking presses when disabled but
    // keeps its look.
    if (!_art.wide) {
        if (value) {
            _bg->setTexture(picture(_art.picture));
            _border->setFilter(nullptr);
        } else {
            const bool plainFill = _art.lockedPicture[0] == '\0';
            _bg->setTexture(plainFill ? hearth::Textures::getColor(game::Colors::TEXT_ALMOST_BLACK)
                                      : ShopArt::texture(_art.lockedPicture));
            auto dim = std::make_shared<engine::ColorMatrixFilter>();
            dim->adjustBrightness(LOCKED_BRIGHTNESS);
            _border->setFilter(dim);
        }
        updateLayout();
    }
    // updateLayout refreshes the cache too, but wide buttons do not call it here and it returns
    // early while the view has no width.
    refreshCache();
}

void LevelButton::updateLayout() {
    if (viewWidth() <= 0) {
        return;
    }
    const double width = viewWidth();
    const auto& frame = _border->texture();
    // The height follows the frame's proportions and viewHeight is not used, so callers may pass a
    // height of 0: a 400 by 200 frame in a 300-wide view gives 150. A frame texture without height
    // makes the button square.
    const double height = frame->height() > 0 ? width * frame->height() / frame->width() : width;
    // Sizes are set with the layer at rest, so a press in progress does not distort them;
    // setMouseDown below puts the pressed scale back.
    _layer->setScale(1);
    _layer->setPivot(0, 0);
    _layer->setPosition(0, 0);
    _border->setWidth(width);
    _border->setHeight(height);
    const double insetX = width * ART_INSET;
    const double insetY = height * ART_INSET;
    _bg->setPosition(insetX, insetY);
    _bg->setWidth(width - 3 * insetX);
    _bg->setHeight(height - 3 * insetY);
    _paddingSize = width * DRAG_MARGIN;
    // The content shrinks about its middle while pressed.
    _layer->setPivot(width / 2, height / 2);
    _layer->setPosition(width / 2, height / 2);
    // Labels need the width and the frame's height, so the first real layout builds them and later
    // ones just move them. Two empty texts leave both null, and the attempt repeats without
    // effect.
    if (!_topLabel && !_bottomLabel) {
        makeLabels();
    }
    const double labelHeight = height * LABEL_HEIGHT;
    if (_topLabel) {
        _topLabel->setPosition(0, -TOP_LABEL_RISE * labelHeight);
    }
    if (_bottomLabel) {
        // The larger value wins, so with a 200-high frame the label starts at 206 or lower.
        _bottomLabel->setPosition(0, std::max(BOTTOM_LABEL_DROP * _bg->height(), BOTTOM_LABEL_CLEAR * height));
    }
    setMouseDown(_mouseDown);
    refreshCache();
}

void LevelButton::makeLabels() {
    const double height = _border->height();
    auto label = [&](const std::string& text) -> std::shared_ptr<engine::DisplayObject> {
        if (text.empty()) {
            return nullptr;
        }
        auto sprite = hearth::GpuText::getSprite(hearth::toUpperCase(text), viewWidth(), height * LABEL_HEIGHT,
                                                 game::Colors::TEXT_ALMOST_BLACK, engine::HAlign::Center);
        sprite->setTouchable(false);
        _layer->addChild(sprite);
        return sprite;
    };
    _topLabel = label(_topLabelValue);
    _bottomLabel = label(_bottomLabelValue);
}

void LevelButton::refreshCache() {
    if (_cache) {
        _cache->refresh();
    }
}

void LevelButton::setMouseDown(bool value) {
    _mouseDown = value;
    _layer->setScale(value ? (_art.wide ? PRESSED_SCALE_WIDE : PRESSED_SCALE) : 1);
}

void LevelButton::press() {
    if (_enabled && !_mouseDown) {
        setMouseDown(true);
    }
}

void LevelButton::dragTo(double globalX, double globalY) {
    if (!_mouseDown || stage() == nullptr) {
        return;
    }
    // The resting frame on the stage, not the content that shrinks while held.
    const engine::Point topLeft = localToGlobal({0, 0});
    const engine::Point bottomRight = localToGlobal({_border->width(), _border->height()});
    const bool within = globalX >= topLeft.x - _paddingSize && globalX <= bottomRight.x + _paddingSize &&
                        globalY >= topLeft.y - _paddingSize && globalY <= bottomRight.y + _paddingSize;
    // Giving up clears _mouseDown, so sliding back does not revive the press; a new Began is
    // needed.
    if (!within) {
        cancelPress();
    }
}

void LevelButton::release() {
    if (!_mouseDown) {
        return;
    }
    // The press is cleared before listeners run, so they see the button at rest.
    setMouseDown(false);
    fire();
}

void LevelButton::cancelPress() {
    if (_mouseDown) {
        setMouseDown(false);
    }
}

void LevelButton::fire() {
    game::Sounds::click();
    clicked.dispatch(_type);
}

void LevelButton::dispatchButtonEvent() {
    // No press is needed here, but a locked button still stays silent.
    if (_enabled) {
        fire();
    }
}

void LevelButton::onTouch(engine::TouchEvent& event) {
    if (!_enabled) {
        return;
    }
    const engine::Touch* touch = event.getTouch(this);
    if (touch == nullptr) {
        return;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Began:
            press();
            break;
        case engine::TouchPhase::Moved:
            dragTo(touch->globalX, touch->globalY);
            break;
        case engine::TouchPhase::Ended:
            // A cancelled touch restores the look without a click.
            if (touch->cancelled) {
                cancelPress();
            } else {
                release();
            }
            break;
        case engine::TouchPhase::Hover:
            break;
    }
}

}  // namespace screens
