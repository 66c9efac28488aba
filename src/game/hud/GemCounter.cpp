#include "game/hud/GemCounter.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/controls/GameInputs.h"
#include "game/model/Colors.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// In fractions of the button's width (gw) or of a gem's size.
constexpr double GEM_WIDTH = 0.35;
constexpr double RIGHT_GEM_X = 1.05;  // gem widths left of the right edge
constexpr double LEFT_GEM_X = -0.1;   // gem widths
constexpr double GEM_Y = 0.04;        // gem heights
constexpr double TEXT_WIDTH = 0.75;
constexpr double TEXT_SIZE = 0.22;
constexpr double TEXT_Y = 0.15;  // on-gem heights below the gem's top
// The cost's place from the gem, in gw: right-aligned and left, in big-picture mode and elsewhere.
constexpr double BIG_TEXT_X_RIGHT = -0.1;
constexpr double BIG_TEXT_X_LEFT = 0.35;
constexpr double TEXT_X_RIGHT = 0;
constexpr double TEXT_X_LEFT = 0.22;
constexpr double DIM_ALPHA = 0.5;
constexpr double COST_LEFT_OF_GEM = 0.6;  // its box widths, for a right-aligned gem

}  // namespace

GemCounter::GemCounter(double width, engine::DisplayObjectContainer* textLayer, bool rightAlign)
    : _width(width), _textLayer(textLayer), _rightAlign(rightAlign) {}

void GemCounter::init() {
    SizableGpuView::init();
    setTouchable(false);
    _gemOff = hearth::Textures::getImage("hud/gem-off");
    _gemOn = hearth::Textures::getImage("hud/gem-on");
    addChild(_gemOff);
    addChild(_gemOn);
    _noteText =
        hearth::GpuText::getRegular(TEXT_WIDTH * _width, TEXT_SIZE * _width, Colors::NOTE_BLUE, engine::HAlign::Center);
    _noteText->setText("0");
    _textLayer->addChild(_noteText);
    setSize(engine::toInt(_width), 0);
}

void GemCounter::destroy() {
    _noteText->removeFromParent();
    SizableGpuView::destroy();
}

void GemCounter::updateLayout() {
    const double gw = _width;
    for (const auto& gem : {_gemOff, _gemOn}) {
        gem->setWidth(GEM_WIDTH * gw);
        gem->setScaleY(gem->scaleX());
        gem->setX(_rightAlign ? gw - RIGHT_GEM_X * gem->width() : LEFT_GEM_X * gem->width());
        gem->setY(GEM_Y * gem->height());
    }
    // The cost sits in the panel's text layer, so it follows the gem in the panel's coordinates.
    const double dx = GameInputs::bigPictureMode ? (_rightAlign ? BIG_TEXT_X_RIGHT : BIG_TEXT_X_LEFT)
                                                 : (_rightAlign ? TEXT_X_RIGHT : TEXT_X_LEFT);
    _noteText->setX(x() + _gemOn->x() + dx * gw);
    if (_rightAlign) {
        // A gem at the button's right corner keeps its cost on its left, clear of it.
        _noteText->setX(std::min(_noteText->x(), x() + _gemOn->x() - COST_LEFT_OF_GEM * _noteText->boxWidth()));
    }
    _noteText->setY(y() + _gemOn->y() + TEXT_Y * _gemOn->height());
}

void GemCounter::setMinNotes(double value) {
    _minNotes = value;
    _noteText->setText(std::to_string(engine::toInt(value)));
}

void GemCounter::enableNotes(bool value) {
    if (value == _enableNotes) {
        return;
    }
    _enableNotes = value;
    _gemOff->setVisible(!value);
    _gemOn->setVisible(value);
    _noteText->setAlpha(value ? 1 : DIM_ALPHA);
}

void GemCounter::setShown(bool value) {
    setVisible(value);
    _noteText->setVisible(value);
}

}  // namespace game
