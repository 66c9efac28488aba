#include "game/units/bosses/FloaterBossShotViews.h"

#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/ViewSprite.h"
#include "game/projectiles/Bullet.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* SHOT = "floaterboss/projectile";
constexpr double SHOT_SCALE = 2;  // of the world scale
// The ball swells to half again its size and back, across over 1 s, up over 1.5 s; it turns slowly.
constexpr double SHOT_SWELL = 0.5;
constexpr double SHOT_SWELL_X_TIME = 1000;  // game ms each way
constexpr double SHOT_SWELL_Y_TIME = 1500;
constexpr double SHOT_SPIN = 0.01;  // rad per render
constexpr const char* FLAME = "floaterboss/floaterboss_firewall";
// The flame flickers by a fifth, across over 0.25 s, up over 0.5 s; it stands a little up and back of its place.
constexpr double FLAME_SWELL = 0.2;
constexpr double FLAME_SWELL_X_TIME = 250;
constexpr double FLAME_SWELL_Y_TIME = 500;
constexpr double FLAME_BACK = 0.1;  // of its width
constexpr double FLAME_UP = 0.15;   // of its height

/// There and back again: 0 to 1 over `time`, then 1 to 0, and so on.
double yoyo(double age, double time) {
    const double phase = std::fmod(age / time, 2.0);
    return phase < 1 ? phase : 2 - phase;
}
}  // namespace

void FloaterBossBulletView::init() {
    View::init();
    isCentered = true;
    sprite = makeSprite();
    _image = centredPicture(SHOT, sprite.get());
    setScale(Game::scale * SHOT_SCALE);
}

void FloaterBossBulletView::render() {
    if (body) {
        body->angle = 0;
    }
    View::render();
    _age += Game::frameDelta;
    if (_image) {
        _image->setScaleX(1 + SHOT_SWELL * yoyo(_age, SHOT_SWELL_X_TIME));
        _image->setScaleY(1 + SHOT_SWELL * yoyo(_age, SHOT_SWELL_Y_TIME));
        _image->setRotation(_image->rotation() + SHOT_SPIN);
    }
    if (auto* shot = dynamic_cast<Bullet*>(entity); shot != nullptr && shot->owner && shot->owner->isDead()) {
        shot->decay = true;
    }
}

int FloaterBossBulletView::width() const {
    return _image ? static_cast<int>(engine::toInt(_image->quadWidth() * scale())) : 0;
}

int FloaterBossBulletView::height() const {
    return _image ? static_cast<int>(engine::toInt(_image->quadHeight() * scale())) : 0;
}

void FloaterBossFirewallBulletView::init() {
    View::init();
    sprite = makeSprite();
    _image = centredPicture(FLAME, sprite.get());
    _image->setPosition(_image->pivotX() - FLAME_BACK * _image->quadWidth(),
                        _image->pivotY() - FLAME_UP * _image->quadHeight());
    setScale(Game::scale);
}

void FloaterBossFirewallBulletView::render() {
    View::render();
    _age += Game::frameDelta;
    if (_image) {
        _image->setScaleX(1 + FLAME_SWELL * yoyo(_age, FLAME_SWELL_X_TIME));
        _image->setScaleY(1 + FLAME_SWELL * yoyo(_age, FLAME_SWELL_Y_TIME));
    }
}

int FloaterBossFirewallBulletView::width() const {
    return _image ? static_cast<int>(engine::toInt(_image->quadWidth() * scale() / 2)) : 0;
}

int FloaterBossFirewallBulletView::height() const {
    return _image ? static_cast<int>(engine::toInt(_image->quadHeight() * scale() / 2)) : 0;
}

}  // namespace game
