#pragma once
/// The machines a playtest can pretend to run on: for each `--device`, the system facts the host reports (OS,
/// maker, density, screen, Android build properties) and the store flavour the build would have.

#include <string>

#include "app/BuildSettings.h"
#include "engine/host/SystemInfo.h"

namespace playtest {

struct SimulatedDevice {
    /// Replaces the device's facts in `system`; the folders and the screen's size stay.
    void apply(engine::SystemInfo& system) const;

    std::string os;
    std::string manufacturer;
    double dpi = 96;
    /// "key=value" lines of the Android build properties; empty off Android.
    std::string buildProperties;
    std::string store;
};

/// Throws Failure for a name that is not in the table.
const SimulatedDevice& simulatedDevice(const std::string& name);

}  // namespace playtest
