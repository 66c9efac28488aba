#pragma once
/// The host of a real run: a window on the desktop, the system's sound output and the system's clock, which it
/// installs as the program's clock. Its loop ticks at the frame rate whatever the display's refresh, and sleeps between
/// frames while still answering events at once.

#include "engine/host/Host.h"

namespace engine {

class SdlHost final : public Host {
public:
    explicit SdlHost(const Options& options);

    /// Runs until the app agrees to quit or `requestQuit`.
    void run();
};

}  // namespace engine
