#include "engine/host/HostApp.h"

#include "engine/core/Log.h"

namespace engine {

// The default report is a log line; an override replaces it entirely.
void HostApp::error(std::string_view where, const std::exception& error) {
    log("[Host] Error in {}: {}", where, error.what());
}

}  // namespace engine
