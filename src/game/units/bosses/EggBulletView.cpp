#include "game/units/bosses/EggBulletView.h"

#include <cmath>

#include "game/core/Game.h"
#include "game/core/ViewSprite.h"
#include "game/projectiles/ThrownBullet.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double SCALE = 1.5;          // of the world scale
constexpr double SHADOW_HEIGHT = 0.3;  // of the egg's height
constexpr double SHADOW_RISE = 0.2;    // of the shadow's width, above the egg's foot
// The wobble: wider by 0.3 over 0.6 s and back, taller by 0.2 over 0.8 s and back, for ever.
constexpr double WOBBLE_X = 0.3;
constexpr double WOBBLE_X_TIME = 600;  // ms each way
constexpr double WOBBLE_Y = 0.2;
constexpr double WOBBLE_Y_TIME = 800;

double yoyo(double age, double time) {
    const double phase = std::fmod(age / time, 2.0);
    return phase < 1 ? phase : 2 - phase;
}
}  // namespace

void EggBulletView::init() {
    View::init();
    sprite = makeSprite();
    image = hearth::Textures::getImage(EGG);
    const double w = image->quadWidth();
    const double h = image->quadHeight();
    image->setPivot(w / 2, h);
    image->setPosition(w / 2, h);
    shadow = hearth::Textures::getImage(hearth::Textures::SHADOW);
    shadow->setScaleX(w / shadow->quadWidth());
    shadow->setScaleY(SHADOW_HEIGHT * h / shadow->quadHeight());
    const double shadowWidth = w;
    shadow->setPosition(image->x() - shadowWidth / 2, image->y() - SHADOW_RISE * shadowWidth);
    shadow->setVisible(false);
    sprite->addChild(shadow);
    sprite->addChild(image);
    setScale(Game::scale * SCALE);
}

void EggBulletView::render() {
    View::render();
    _age += Game::timeDelta;
    if (image) {
        image->setScaleX(1 + WOBBLE_X * yoyo(_age, WOBBLE_X_TIME));
        image->setScaleY(1 + WOBBLE_Y * yoyo(_age, WOBBLE_Y_TIME));
    }
    const auto* egg = dynamic_cast<const ThrownBullet*>(entity);
    if (shadow && egg != nullptr && egg->landed) {
        shadow->setVisible(true);
    }
}

}  // namespace game
