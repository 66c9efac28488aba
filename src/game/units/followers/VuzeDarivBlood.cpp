/*
 * Builds one blood splash as a centred picture of random size, mirroring and turn, then fades it
 * until it removes itself. Creation stamps the start time; each update waits until the lifetime
 * has passed since that stamp and then takes a slice off the view's opacity. The lifetime is read
 * afresh on each update, so whoever made the drop may still shorten it.
 */
#include "game/units/followers/VuzeDarivBlood.h"

#include <numbers>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/PerformanceProfile.h"

namespace game {

namespace {
constexpr double SIZE_BASE = 0.5;  // of the world scale, plus up to SIZE_SPREAD at random
constexpr double SIZE_SPREAD = 0.75;
constexpr int MIRRORINGS = 4;      // none, across, upside down, both
constexpr double FADE_WEAK = 0.1;  // of the opacity per target frame, on the weaker devices
constexpr double FADE_STRONG = 0.02;
}  // namespace

VuzeDarivBlood::VuzeDarivBlood(std::shared_ptr<engine::Texture> texture) : _texture(std::move(texture)) {}

void VuzeDarivBlood::create(ViewClass) {
    body = Body::create(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    _image = engine::make<engine::Image>(_texture);
    _image->setPivot(static_cast<int>(_image->width() / 2), static_cast<int>(_image->height() / 2));
    view->sprite->addChild(_image);
    // Between 0.5 and 1.25 world scales: a draw of 0.4 gives 0.5 + 0.4 * 0.75 = 0.8.
    view->setScale(Game::scale * (SIZE_BASE + engine::random().next() * SIZE_SPREAD));
    const int mirroring = engine::random().nextInt(MIRRORINGS);
    _image->setScaleX(mirroring == 1 || mirroring == 3 ? -1 : 1);
    _image->setScaleY(mirroring == 2 || mirroring == 3 ? -1 : 1);
    _image->setRotation(engine::random().next() * 2 * std::numbers::pi);
    // Measured after the scale is set; VuzeDariv::dropBlood places the drop by this width and
    // height.
    body->setSize(view->width(), view->height());
    startTime = Game::time;
}

void VuzeDarivBlood::update() {
    Entity::update();
    if (isDestroyed() || !view || Game::time <= startTime + lifetime) {
        return;
    }
    const bool weak = hearth::DeviceUtils::performanceProfile() <= hearth::PerformanceProfile::MEDIUM;
    // From an opacity of 1, at a frame factor of 1, this takes about 10 frames at 0.1 and about 50
    // at 0.02.
    view->alpha -= (weak ? FADE_WEAK : FADE_STRONG) * Game::frameFactor;
    if (view->alpha <= 0) {
        destroy();
    }
}

}  // namespace game
