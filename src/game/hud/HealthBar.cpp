/*
 * Stacks a background, a fill and a chrome in an inner layer, and changes that layer as the level
 * and the health change. `init` must come first, since the other methods work on the pictures it
 * makes. `setEnemyLevel` and `setLevel` swap textures through `setPictures` and put the layer at
 * `_layerScale`; `pulse` enlarges the layer from that scale and `update` brings it back down. The
 * sprite's own scale is left to its owner.
 */
#include "game/hud/HealthBar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Numbers.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {

// The background's and the full fill's place and size inside the chrome, in high-definition pixels.
constexpr double BG_X = 16;
constexpr double BG_Y = 15;
constexpr double BG_WIDTH = 248;
constexpr double BG_HEIGHT = 41;
// The chrome overhangs the background by these fractions of its own size.
constexpr double CHROME_X = -0.06;
constexpr double CHROME_Y = -0.2;

constexpr const char* BG = "inGame/health-bar-bg";
constexpr const char* FRIEND_FILL = "inGame/health-bar-fill";

struct EnemyLook {
    const char* chrome;
    const char* fill;
    double scale;  // NaN: the boss keeps the scale it had
};
constexpr std::array<EnemyLook, HealthBar::MAX_ENEMY_LEVEL + 1> ENEMY_LOOKS = {{
    {"inGame/health-bar-enemy", "inGame/health-bar-enemy-fill", 1},
    {"inGame/health-bar-enemy2", "inGame/health-bar-enemy-fill2", 1.1},
    {"inGame/health-bar-enemy3", "inGame/health-bar-enemy-fill3", 1.2},
    {"inGame/health-bar-enemy4", "inGame/health-bar-enemy-fill4", 1.35},
    {"inGame/health-bar-enemy-boss", "inGame/health-bar-boss-fill", engine::NaN},
}};
constexpr std::array<const char*, HealthBar::MAX_FRIEND_LEVEL + 1> FRIEND_CHROMES = {
    "inGame/health-bar",  "inGame/health-bar2", "inGame/health-bar3",
    "inGame/health-bar4", "inGame/health-bar5", "inGame/health-bar5",
};

}  // namespace

HealthBar::HealthBar(bool isEnemy) : _isEnemy(isEnemy) {}

void HealthBar::init() {
    Sprite::init();
    const double s = hearth::Textures::textureScale();
    _layer = engine::make<engine::Sprite>();
    _bg = engine::make<engine::Image>(hearth::Textures::getTexture(BG));
    _fill = engine::make<engine::Image>(hearth::Textures::getTexture(FRIEND_FILL));
    _top = engine::make<engine::Image>(hearth::Textures::getTexture(FRIEND_CHROMES[0]));
    for (const auto& image : {_bg, _fill}) {
        // Both get the same place and size, so a full fill covers the background exactly.
        image->setPosition(BG_X * s, BG_Y * s);
        image->setQuadSize(BG_WIDTH * s, BG_HEIGHT * s);
    }
    // Kept apart because `updateHits` narrows the quad itself, and each new share must be taken of
    // the full width.
    _fillWidth = BG_WIDTH * s;
    _top->setPosition(CHROME_X * _top->quadWidth(), CHROME_Y * _top->quadHeight());
    for (const auto& image : {_bg, _fill, _top}) {
        image->setTouchable(false);
        _layer->addChild(image);
    }
    addChild(_layer);
    _layer->setPivot(engine::toInt(_layer->width() / 2), engine::toInt(_layer->height() / 2));
    _width = engine::toInt(_top->quadWidth());
    _height = engine::toInt(_top->quadHeight() / 2);
    setTouchable(false);
    if (_isEnemy) {
        // With the initial 0, `setEnemyLevel(0)` would return at its equality test and leave the
        // friend's pictures on a foe's bar.
        _level = -1;
        setEnemyLevel(0);
    }
    _layerScale = 1;
}

void HealthBar::setPictures(const char* chrome, const char* fill) {
    _top->setTexture(hearth::Textures::getTexture(chrome));
    _fill->setTexture(hearth::Textures::getTexture(fill));
}

void HealthBar::setEnemyLevel(int level) {
    // The test comes before the clamp, so a level out of range is shown again each time.
    if (level == _level) {
        return;
    }
    _level = std::clamp(level, 0, MAX_ENEMY_LEVEL);
    const EnemyLook& look = ENEMY_LOOKS[static_cast<std::size_t>(_level)];
    setPictures(look.chrome, look.fill);
    // A foe raised from level 3 to the boss's stays at 1.35; one made the boss straight after
    // `init` stays at 1.
    if (!std::isnan(look.scale)) {
        _layerScale = look.scale;
    }
    _layer->setScale(_layerScale);
}

void HealthBar::setLevel(int level) {
    if (level == _level) {
        return;
    }
    _level = std::clamp(level, 0, MAX_FRIEND_LEVEL);
    setPictures(FRIEND_CHROMES[static_cast<std::size_t>(_level)], FRIEND_FILL);
    // Friends' levels do not change `_layerScale`, so this only cuts short a pulse that is still
    // shrinking.
    _layer->setScale(_layerScale);
}

void HealthBar::updateHits(double value) {
    // `std::clamp` would let NaN through, as its comparisons with NaN are false, so NaN becomes an
    // empty bar first.
    _value = std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 1.0);
    _fill->setQuadSize(_fillWidth * _value, _fill->quadHeight());
    // The texture is cut by the same share as the quad, so the picture is cropped and not
    // squeezed: at 0.4 the quad is 99.2 of 248 wide and shows the left 40% of the fill.
    _fill->setTexCoords({0, 0, _value, 1});
}

void HealthBar::pulse() {
    // Set from the level's scale and not the current one, so pulses in quick succession restart
    // the jump instead of adding up. At scale 1 the bar jumps to 1.25 and needs about 50 frames to
    // return.
    _layer->setScale(_layerScale * PULSE_SCALE);
}

void HealthBar::update() {
    // Frame by frame, not by time: the shrink takes the same number of frames at any speed of play.
    if (_layer->scaleX() > _layerScale) {
        _layer->setScaleX(_layer->scaleX() - PULSE_STEP);
        _layer->setScaleY(_layer->scaleY() - PULSE_STEP);
    }
}

double HealthBar::currentScale() const {
    return _layer->scaleX();
}

bool HealthBar::showChrome() const {
    return _top->visible();
}

void HealthBar::setShowChrome(bool value) {
    _top->setVisible(value);
}

}  // namespace game
