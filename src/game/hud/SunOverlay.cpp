/*
 * Lays one translucent quad over the view and swaps it when the model's time of day changes. init
 * notes the current time and subscribes, a layout draws the wash without a fade, and later changes
 * come through the signal and cross-fade. `_image` holds only the current wash; a replaced one
 * lives on in its tween until it has faded out.
 */
#include "game/hud/SunOverlay.h"

#include <map>

#include "game/core/Game.h"
#include "game/hud/HudTweens.h"
#include "game/model/DayTimes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"

namespace game {

namespace {

// `alpha` is the opacity once faded in; 0 means that no quad is made.
struct Light {
    std::uint32_t color;
    double alpha;
};

/// Noon, and any time the table does not name, has no light of its own.
Light lightOf(const std::string& time) {
    static const std::map<std::string, Light> lights = {
        {DayTimes::MORNING, {0xD49D42, 0.08}},
        {DayTimes::NOON, {0x000000, 0}},
        {DayTimes::EVENING, {0xC53D66, 0.08}},
        {DayTimes::NIGHT, {0x4B2484, 0.13}},
    };
    const auto found = lights.find(time);
    return found == lights.end() ? Light{0, 0} : found->second;
}

}  // namespace

void SunOverlay::init() {
    SizableGpuView::init();
    setTouchable(false);
    _currentTime = GameModel::timeOfDay();
    GameModel::timeOfDayChanged.add(this, &SunOverlay::onTimeOfDayChanged);
}

void SunOverlay::destroy() {
    GameModel::timeOfDayChanged.removeOwner(this);
    SizableGpuView::destroy();
}

void SunOverlay::updateLayout() {
    setTime(_currentTime, 0);
}

void SunOverlay::onTimeOfDayChanged(std::string time) {
    // The default duration applies, so a change in the model fades over 1000 ms, where a layout
    // passes 0.
    setTime(time);
}

void SunOverlay::setTime(const std::string& time, double duration) {
    // Survival and the escape run keep the plain light of day.
    if (Game::mode != GameMode::NORMAL) {
        return;
    }
    // `_image` is tested too: init sets `_currentTime` before a wash exists, and the first layout
    // must still draw it.
    if (time == _currentTime && _image) {
        return;
    }
    _currentTime = time;
    const Light light = lightOf(time);
    if (_image) {
        // The move leaves `_image` null, so a change to noon ends with no current wash. The copy
        // in onComplete keeps the old quad alive until it leaves its parent.
        std::shared_ptr<engine::Quad> old = std::move(_image);
        // Its own fade-in, if still running, gives way to the fade-out.
        engine::tweens().cancelTarget(old.get());
        engine::TweenOptions options;
        options.onComplete = [old] { old->removeFromParent(); };
        engine::tweens().to(this, engine::Ms{duration}, {{engine::alphaOf(*old), 0}}, std::move(options));
    }
    if (light.alpha > 0) {
        _image = engine::make<engine::Quad>(viewWidth(), viewHeight(), light.color);
        _image->setTouchable(false);
        addChild(_image);
        // From evening to night the rose falls from 0.08 to 0 while the violet climbs from 0 to
        // 0.13 over the same time.
        if (duration > 0) {
            _image->setAlpha(0);
            engine::tweens().to(this, engine::Ms{duration}, {{engine::alphaOf(*_image), light.alpha}});
        } else {
            _image->setAlpha(light.alpha);
        }
    }
}

}  // namespace game
