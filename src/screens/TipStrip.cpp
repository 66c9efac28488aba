/*
 * Lays a band across the middle of the view and centres a tip on it, built by the injected maker.
 * A new tip and a new layout both end in rebuildText, which drops the old sprite and makes another
 * at the current size. init must come before updateLayout, which uses the background it creates.
 */
#include "screens/TipStrip.h"

#include "engine/core/Numbers.h"

namespace screens {
namespace {

constexpr double BAND_HEIGHT = 0.3;  // of the door's height
constexpr double TEXT_WIDTH = 0.9;   // of the band's width
constexpr double TEXT_HEIGHT = 0.8;  // of the band's height

}  // namespace

void TipStrip::init() {
    _background = std::make_shared<engine::Image>(_backgroundTexture);
    addChild(_background);
}

void TipStrip::setTipText(const std::string& text) {
    _text = text;
    rebuildText();
}

void TipStrip::updateLayout() {
    const double band = viewHeight() * BAND_HEIGHT;
    _background->setQuadSize(std::max(0, viewWidth()), std::max(0.0, band));
    _background->setPosition(0, (viewHeight() - band) / 2);
    rebuildText();
}

void TipStrip::rebuildText() {
    if (_textSprite) {
        _textSprite->removeFromParent();
        _textSprite.reset();
    }
    // A tip set before the view has a size is only kept in _text; the next layout builds it.
    if (_text.empty() || !_makeText || viewWidth() <= 0 || viewHeight() <= 0) {
        return;
    }
    const double band = viewHeight() * BAND_HEIGHT;
    const int width = static_cast<int>(engine::toInt(viewWidth() * TEXT_WIDTH));
    const int height = static_cast<int>(engine::toInt(band * TEXT_HEIGHT));
    _textSprite = _makeText(_text, width, height);
    if (_textSprite) {
        _textSprite->setPosition((viewWidth() - width) / 2.0, (viewHeight() - height) / 2.0);
        addChild(_textSprite);
    }
}

}  // namespace screens
