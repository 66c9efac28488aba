#pragma once
/// The one clock of the program, milliseconds since launch. The host installs the system's; tests and the
/// playtest driver install a manual one, so a seed and a script give the same run every time.

#include <memory>

#include "engine/core/Time.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Ms now() const = 0;
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    Ms now() const override { return _now; }
    void set(Ms now) { _now = now; }
    void advance(Ms by) { _now += by; }

private:
    Ms _now{0};
};

/// The installed clock; a manual one until the host installs another.
Clock& clock();
void setClock(std::shared_ptr<Clock> clock);

}  // namespace engine
