/*
 * Darkens the match for night and flashes white for lightning. Night lays one multiplying tint in
 * each of two host containers and tweens their opacity, while the lightning's opacity follows a
 * frame counter that moves only with update. Either container may be null, and what belongs in it
 * is then not added. init must run before night or lightning is switched, since it makes the tints
 * and the flash.
 */
#include "game/effects/EffectsManager.h"

#include <utility>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "engine/render/BlendMode.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"

namespace game {

namespace {}  // namespace

LightningEffect::LightningEffect(double width, double height) : _width(width), _height(height) {
    thunder = [](const std::string& id) { Sounds::play(id, 1, engine::Ms{THUNDER_DELAY}); };
}

void LightningEffect::init() {
    engine::DisplayObjectContainer::init();
    setVisible(false);
    setTouchable(false);
    _white = engine::make<engine::Quad>(_width, _height, 0xFFFFFF);
    _white->setVisible(false);
    addChild(_white);
}

void LightningEffect::setEnabled(bool value) {
    _enabled = value;
    if (value) {
        // Each switching on starts the countdown afresh, and the first strike will sound its
        // thunder.
        _fresh = true;
        _count = FIRST_STRIKE_FRAMES;
    }
    setVisible(value);
}

void LightningEffect::update() {
    if (!_enabled) {
        return;
    }
    auto& random = engine::random();
    --_count;
    // Above zero the counter is a wait. At zero a strike begins, and from there it runs below zero
    // until the strike's length is used up.
    if (_count == 0) {
        if (_fresh) {
            thunder(random.next() < LOUD_THUNDER_CHANCE ? Sounds::THUNDER2 : Sounds::THUNDER1);
            _fresh = false;
        }
        _length = MIN_STRIKE_FRAMES + random.nextInt(STRIKE_FRAMES_SPREAD);
        // Starts up to half way into the strike, so the first flash varies between about half and
        // full MAX_ALPHA.
        _count = -static_cast<int>(engine::toInt(random.next() * (_length * 0.5)));
    }
    double alpha = 0;
    if (_count <= 0) {
        // Fades in a straight line: with a length of 10, a count of -4 gives 0.6 of MAX_ALPHA, and
        // -10 gives 0 and ends the strike.
        alpha = static_cast<double>(_count + _length) / _length * MAX_ALPHA;
    }
    _white->setVisible(false);
    if (alpha > 0) {
        _white->setVisible(true);
        _white->setAlpha(alpha);
        // The next update counts this down to zero and strikes again at once. `_fresh` is still
        // false then, so a flicker brings no second thunder.
        if (random.next() < RESTRIKE_CHANCE) {
            _count = 1;
        }
    } else if (_count < 0) {
        // The strike has faded out: wait a random pause, after which the next one thunders again.
        _count = MIN_PAUSE_FRAMES + random.nextInt(PAUSE_FRAMES_SPREAD);
        _fresh = true;
    }
}

EffectsManager::EffectsManager(engine::DisplayObjectContainer* layer, engine::DisplayObjectContainer* background)
    : _layer(layer), _background(background) {}

void EffectsManager::init() {
    engine::Object::init();
    _upperTint = makeTint();
    _lowerTint = makeTint();
    _lightning = engine::make<LightningEffect>(Game::width, Game::height);
    _lightning->setBlendMode(engine::BlendMode::Additive);
    if (_layer != nullptr) {
        _layer->addChild(_lightning);
    }
}

std::shared_ptr<engine::Quad> EffectsManager::makeTint() const {
    auto tint = engine::make<engine::Quad>(Game::width, Game::height, NIGHT_COLOR);
    tint->setBlendMode(engine::BlendMode::Multiply);
    // The tint covers the whole stage and must not take the touches meant for what lies under it.
    tint->setTouchable(false);
    return tint;
}

void EffectsManager::destroy() {
    // The tweens' completion handler holds a bare `this`, so none may outlive the manager.
    engine::tweens().cancelOwner(this);
    engine::Object::destroy();
}

void EffectsManager::setNightMode(bool value) {
    // A fade still running from the last change would fight this one, and a fade-out's end would take down a tint
    // that has just come back.
    engine::tweens().cancelOwner(this);
    if (value) {
        // Night always fades in from clear, even when the tints were still part way through fading
        // out.
        _upperTint->setAlpha(0);
        _lowerTint->setAlpha(0);
        if (_layer != nullptr) {
            _layer->addChild(_upperTint);
        }
        if (_background != nullptr) {
            _background->addChild(_lowerTint);
        }
        const engine::TweenOptions later{.delay = engine::Ms{NIGHT_DELAY}};
        engine::tweens().to(this, engine::Ms{NIGHT_FADE}, {{alphaOf(*_upperTint), UPPER_NIGHT_ALPHA}}, later);
        engine::tweens().to(this, engine::Ms{NIGHT_FADE}, {{alphaOf(*_lowerTint), LOWER_NIGHT_ALPHA}}, later);
        return;
    }
    engine::TweenOptions out;
    // Both fades last equally long, so the upper one's end serves to take down both tints. The
    // parent checks cover a tint that was never added, as when night is switched off before it was
    // ever on.
    out.onComplete = [this] {
        if (_layer != nullptr && _upperTint->parent() == _layer) {
            _upperTint->removeFromParent();
        }
        if (_background != nullptr && _lowerTint->parent() == _background) {
            _lowerTint->removeFromParent();
        }
    };
    engine::tweens().to(this, engine::Ms{NIGHT_FADE}, {{alphaOf(*_upperTint), 0}}, std::move(out));
    engine::tweens().to(this, engine::Ms{NIGHT_FADE}, {{alphaOf(*_lowerTint), 0}});
}

void EffectsManager::setLightningEnabled(bool value) {
    // Repeating the same value must do nothing: enabling again would restart the countdown, and a
    // call every frame would keep the first strike from coming.
    if (_lightning->enabled() != value) {
        _lightning->setEnabled(value);
    }
}

void EffectsManager::update() {
    _lightning->update();
}

}  // namespace game
