/*
 * Turns the kill combo into a charge, and a charged press into the stun request. A combo change
 * goes through onComboChanged to setFill, which tweens the height of the cover `_bg` over the
 * fixed `_fill`: the shorter the cover, the more charge shows. When a tween to full ends,
 * onFillComplete marks the button charged, and a press then runs activateSolo. Two flags stay
 * apart, `_isCharged` for the bar and `_enabled` for what the match allows, and a press needs
 * both. init must run first, since it makes the parts the other methods use.
 */
#include "game/hud/StunSoloButton.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/effects/Particles.h"
#include "game/hud/HudTweens.h"
#include "game/hud/SoloButtons.h"
#include "game/model/GameModel.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

constexpr engine::Ms FILL_TIME{700};
constexpr engine::Ms FULL_FILL_TIME{10};  // the last kill charges the button at once
// The length of FILL_TIME, in seconds.
constexpr double BURST_SECONDS = 0.7;

// The bar's parts, in fractions of the note square's width (x) and height (y).
constexpr double BG_X = 0.05;
constexpr double BG_Y = 0.2;
constexpr double BG_WIDTH = 0.9;
constexpr double BG_MAX_HEIGHT = 0.692;
constexpr double FILL_X = 0.25;
constexpr double FILL_Y = 0.1;
constexpr double FILL_WIDTH = 0.5;
constexpr double FILL_HEIGHT = 0.8;
constexpr double OVERLAY_OFFSET = 0.1;
constexpr double OVERLAY_ALPHA = 0.5;
constexpr std::uint32_t OVERLAY_COLOR = 0x000000;

}  // namespace

StunSoloButton::StunSoloButton(int size) : _size(size) {}

void StunSoloButton::init() {
    Sprite::init();
    _topImage = hearth::Textures::getImage("hud/note-square");
    // Fits the square's height to `_size`, so `t` below equals `_size` and `s` is the width in
    // proportion.
    const double scale = _size / _topImage->quadHeight();
    _topImage->setScale(scale);
    _topImage->setTouchable(false);
    const double s = _topImage->quadWidth() * scale;
    const double t = _topImage->quadHeight() * scale;

    _button = engine::make<hearth::GpuButton>(hearth::Textures::getTexture("hud/note-square-charged"), "",
                                              hearth::Textures::getTexture("hud/note-square-charged-down"));
    _button->setScale(_size / _button->height());
    // Uncharged, the button is invisible and the plain square with its bar shows; charged, it is
    // drawn over them.
    _button->setAlphaWhenDisabled(0);
    _button->setScaleWhenDown(1);
    _button->setEnabled(false);
    _button->setName("stunSolo");
    _button->triggered.add(this, &StunSoloButton::activateSolo);

    _bg = hearth::Textures::getImage("hud/note-square_barBG");
    // A whole number of pixels: at a size of 100, 69.2 becomes 69. This is the cover's height at
    // zero charge.
    _maxBgHeight = engine::toInt(BG_MAX_HEIGHT * t);
    _bg->setPosition(BG_X * s, BG_Y * t);
    _bg->setQuadSize(BG_WIDTH * s, _maxBgHeight);

    _fill = hearth::Textures::getImage("hud/note-square_barCharge");
    _fill->setPosition(FILL_X * s, FILL_Y * t);
    _fill->setQuadSize(FILL_WIDTH * s, FILL_HEIGHT * t);

    _overlay = engine::make<engine::Image>(hearth::Textures::getColor(OVERLAY_COLOR));
    _overlay->setPosition(OVERLAY_OFFSET * s, OVERLAY_OFFSET * t);
    _overlay->setQuadSize(s, t);
    _overlay->setAlpha(OVERLAY_ALPHA);
    _overlay->setVisible(false);

    for (const auto& image : {_fill, _bg, _overlay}) {
        image->setTouchable(false);
    }
    // Children draw in the order they are added: the cover must lie over the fill to hide its
    // uncharged part, and the veil comes last, over the sparks too.
    addChild(_fill);
    addChild(_bg);
    addChild(_topImage);
    addChild(_button);
    // The sparks are decoration: a match whose particle files failed to load still charges its stun.
    if (Particles::ready()) {
        _emitter = Particles::createSystem(Particles::STUN_BUTTON_BURST, false);
        _emitter->setTouchable(false);
        addChild(_emitter);
    }
    addChild(_overlay);
    GameModel::killComboChanged.add(this, &StunSoloButton::onComboChanged);
}

void StunSoloButton::destroy() {
    if (_emitter) {
        Particles::destroySystem(_emitter, true);
    }
    _button->triggered.removeOwner(this);
    // The combo signal is static and outlives the button; a handler left on it would run on a
    // destroyed object.
    GameModel::killComboChanged.removeOwner(this);
    Sprite::destroy();
}

void StunSoloButton::activateSolo() {
    // A press while the match forbids the stun would be refused; clearing the charge then would lose it for good,
    // since the combo stays at its full count.
    if (!isCharged()) {
        return;
    }
    if (const auto& stun = SoloButtons::requests().stunSolo) {
        stun();
    }
    // `_currentFill` stays at 1, so further kills do not charge again: a combo of 6 gives 1.2, is
    // clamped to 1, and setFill returns early. The combo must first fall below 5.
    setCharged(false);
}

void StunSoloButton::setCharged(bool value) {
    if (value == _isCharged) {
        return;
    }
    _isCharged = value;
    // This follows the charge alone, not `_enabled`, so a press can still arrive while the stun is
    // forbidden; activateSolo checks for that.
    _button->setEnabled(value);
}

void StunSoloButton::setEnabled(bool value) {
    _enabled = value;
    _overlay->setVisible(!value);
}

double StunSoloButton::emptyHeight() const {
    return _bg->quadHeight();
}

double StunSoloButton::buttonWidth() const {
    // Measured on the note square alone, because the veil is shifted by a tenth and reaches 1.1
    // times its width.
    return _topImage->width() * scaleX();
}

double StunSoloButton::buttonHeight() const {
    return _topImage->height() * scaleY();
}

void StunSoloButton::onComboChanged() {
    // FULL_COMBO is a double, so a combo of 2 gives 0.4 rather than a whole-number 0.
    setFill(GameModel::killCombo() / FULL_COMBO);
}

void StunSoloButton::setFill(double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (value == _currentFill) {
        return;
    }
    engine::Ms duration = FILL_TIME;
    if (value > _currentFill) {
        // Counts each rise, even when there is no emitter to show it.
        ++_burstCount;
        if (_emitter) {
            _emitter->start(BURST_SECONDS);
        }
    }
    _currentFill = value;
    // A drop takes the charge away at once, while a full bar counts as charged only when its tween
    // ends.
    if (value < 1) {
        setCharged(false);
    } else {
        duration = FULL_FILL_TIME;
    }
    // An older tween would keep pulling the same height towards its old target.
    engine::tweens().cancel(_fillTween);
    engine::TweenOptions options;
    options.ease = engine::Ease::QuadOut;
    options.onStep = [this] { onFillStep(); };
    options.onComplete = [this] { onFillComplete(); };
    // At a fill of 0.4 the cover shrinks to 0.6 of its full height, baring the lowest 0.4 of the
    // bar.
    _fillTween = engine::tweens().to(this, duration, {{hud::quadHeightOf(*_bg), _maxBgHeight * (1 - value)}},
                                     std::move(options));
}

void StunSoloButton::onFillStep() {
    if (!_emitter) {
        return;
    }
    // The sparks ride the top of the charge, swinging out where the note square narrows.
    const double s = _topImage->width();
    const double m = _maxBgHeight;
    const double h = _bg->quadHeight();
    double x = 0.5 * s;
    // As the cover shrinks from m to 0.6 m, x runs from 0.4 s to 0.55 s; between 0.6 m and 0.3 m
    // it is 0.5 s, and from there down to 0 it runs on to 0.65 s.
    if (h > 0.6 * m) {
        x = 0.4 * s + 0.15 * s * (1 - (h - 0.6 * m) / (0.4 * m));
    } else if (h < 0.3 * m) {
        x = 0.5 * s + 0.15 * s * (1 - h / (0.3 * m));
    }
    _emitter->setEmitterPosition(x, (_bg->y() + h) / _emitter->scaleX());
}

void StunSoloButton::onFillComplete() {
    // Tweens to a partial fill end here too, so the target decides.
    if (_currentFill >= 1) {
        setCharged(true);
    }
}

}  // namespace game
