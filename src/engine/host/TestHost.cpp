/*
 * Runs the host without a visible window, a sound device or physical pads. Each step first waits
 * for pending loads, then moves the manual clock to the next frame's time and takes one turn, and
 * the mixer renders the time that frame covered.
 */
#include "engine/host/TestHost.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/SoundMaster.h"

namespace engine {

namespace {
// Called while the base class is being initialised, so the overrides are in place before the host
// opens its window.
Host::Options offscreen(Host::Options options) {
    options.videoDriver = "offscreen";
    options.window.visible = false;
    // The offscreen window never has the keyboard's focus, which would otherwise hold back pad events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return options;
}
}  // namespace

TestHost::TestHost(Options options)
    : Host(offscreen(std::move(options))), _clock(std::make_shared<ManualClock>()), _settles{[] {
          soundMaster().waitForLoads();
      }} {
    setClock(_clock);
    setSoundMaster(make<SoundMaster>(SoundOutput::Loopback));
    pads().setFilter([this](int instanceId) { return _virtualPads.owns(instanceId); });
}

void TestHost::framed(Ms elapsed) {
    soundMaster().render(elapsed);
}

void TestHost::step() {
    for (const auto& settle : _settles) {
        settle();
    }
    // The maximum keeps the clock from ever going back.
    _clock->set(std::max(_clock->now(), _pacer.nextAt(_clock->now())));
    turn();
}

void TestHost::run(Ms duration) {
    const Ms end = _clock->now() + duration;
    while (_clock->now() < end) {
        step();
    }
}

}  // namespace engine
