/*
 * Builds a panel on a layer and slides that layer between y = 0 and one panel height above it.
 */
#include "game/hud/AbstractScoreboard.h"

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr engine::Ms SLIDE_TIME{1000};
}  // namespace

void AbstractScoreboard::buildPanel() {
    _layer = engine::make<engine::Sprite>();
    addChild(_layer);
    _bg = hearth::Textures::getImage("hud/map");
    _bg->setWidth(_boardWidth);
    // Follows the width, because setting that determines the horizontal scale copied here.
    _bg->setScaleY(_bg->scaleX());
    _bg->setTouchable(false);
    _layer->addChild(_bg);
}

void AbstractScoreboard::destroy() {
    removeChildren();
    SizableGpuView::destroy();
}

double AbstractScoreboard::boardWidth() const {
    return _bg ? _bg->width() : _boardWidth;
}

void AbstractScoreboard::show() {
    if (!_layer) {
        return;
    }
    // Parks the layer just out of sight, so the tween to 0 that `hide(false)` starts comes in from
    // above.
    _layer->setY(-_bg->height());
    hide(false);
}

void AbstractScoreboard::hide(bool value) {
    if (!_layer) {
        return;
    }
    engine::TweenOptions options;
    options.ease = engine::Ease::QuadOut;
    engine::tweens().to(this, SLIDE_TIME, {{engine::yOf(*_layer), value ? -_bg->height() : 0}}, options);
}

}  // namespace game
