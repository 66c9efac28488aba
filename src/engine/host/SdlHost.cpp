#include "engine/host/SdlHost.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {
/// The system's steady clock, counted from the start of the run. Nothing else in the program reads it.
class SystemClock final : public Clock {
public:
    Ms now() const override { return std::chrono::steady_clock::now() - _start; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
}  // namespace

SdlHost::SdlHost(const Options& options) : Host(options) {
    setClock(std::make_shared<SystemClock>());
    setSoundMaster(make<SoundMaster>(SoundOutput::System));
    // The loop paces itself; waiting on the display would tie the game's rate to its refresh.
    window().gl().setSwapInterval(0);
}

void SdlHost::run() {
    while (!quitting()) {
        turn();
        if (quitting()) {
            break;
        }
        const int idle = static_cast<int>(std::ceil(idleTime().count()));
        if (idle > 0) {
            SDL_WaitEventTimeout(nullptr, idle);
        }
    }
}

}  // namespace engine
