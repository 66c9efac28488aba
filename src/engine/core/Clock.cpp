/*
 * Holds the installed clock in a function-local static, made on first use, so `clock()` has one
 * before any `setClock`.
 */
#include "engine/core/Clock.h"

namespace engine {

namespace {
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<ManualClock>();
    return clock;
}
}  // namespace

Clock& clock() {
    return *installed();
}

void setClock(std::shared_ptr<Clock> clock) {
    installed() = std::move(clock);
}

}  // namespace engine
