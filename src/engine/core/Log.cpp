/*
 * Sends each message to the installed sink, or to standard error before one is installed, and then
 * to the taps.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {
struct Sinks {
    bool installed = false;
    std::vector<LogSink> all;
    std::vector<LogSink> taps;
};
Sinks& sinks() {
    static Sinks instance;
    return instance;
}
}  // namespace

void log(std::string_view message) {
    if (!sinks().installed) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        for (const auto& sink : sinks().all) {
            // An empty sink is stored too, and calling an empty `std::function` would throw.
            if (sink) {
                sink(message);
            }
        }
    }
    for (const auto& tap : sinks().taps) {
        tap(message);
    }
}

void setLogSink(LogSink sink) {
    // Stays set even for an empty sink, so standard error is not used again.
    sinks().installed = true;
    sinks().all.clear();
    sinks().all.push_back(std::move(sink));
}

void addLogTap(LogSink tap) {
    sinks().taps.push_back(std::move(tap));
}

}  // namespace engine
