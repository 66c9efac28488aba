#pragma once
// The machine a test plays on, as the game sees it: by default a Linux desktop of 96 dpi whose stage is
// 1280 x 720; a test names what differs (another size, density, system or device).

#include <string>

#include "engine/host/SystemInfo.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"

namespace hearth::test {

struct TestDevice {
    int width = 1280;
    int height = 720;
    std::string device = DeviceUtils::DESKTOP;
    std::string os = "Linux";
    double dpi = 96;
    std::string appId = "game";
};

/// Tells the framework of that machine, as the entry does at launch.
inline void useDevice(const TestDevice& machine) {
    engine::SystemInfo system;
    system.os = machine.os;
    system.dpi = machine.dpi;
    RuntimeUtils::init(system, machine.appId, "1.0");
    DeviceUtils::init(system, machine.width, machine.height, machine.device);
}

}  // namespace hearth::test
