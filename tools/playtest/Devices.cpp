/*
 * Turns a device name into canned system facts and writes them over what the host reported. A
 * caller looks the name up with simulatedDevice and passes the host's SystemInfo to apply; the
 * store is not written there and has to be read from the returned entry.
 */
#include "Devices.h"

#include <map>
#include <sstream>

#include "PlaytestRegistry.h"

namespace playtest {

void SimulatedDevice::apply(engine::SystemInfo& system) const {
    system.os = os;
    system.manufacturer = manufacturer;
    system.dpi = dpi;
    // Removes the old "ro." entries first, so a device without build properties ends up with none
    // of them.
    std::erase_if(system.buildProperties, [](const auto& entry) { return entry.first.starts_with("ro."); });
    std::istringstream lines(buildProperties);
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first '=', so a later one stays in the value: "ro.product.model=Pixel7"
        // becomes key "ro.product.model" with value "Pixel7".
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            system.buildProperties[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
}

const SimulatedDevice& simulatedDevice(const std::string& name) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, SimulatedDevice> devices = {
        {"desktop", {"Linux 6.1", "Linux", 96, "", "desktop"}},
        {"steam", {"Linux 6.1", "Linux", 96, "", "steam"}},
        {"iphone", {"iPhone OS 16.1 iPhone14,2", "Apple iOS", 460, "", "apple"}},
        {"ipad", {"iPhone OS 16.1 iPad13,4", "Apple iOS", 264, "", "apple"}},
        {"android",
         {"Linux 5.10", "Android Linux", 420, "ro.product.model=Pixel7\nro.product.manufacturer=Google", "googlePlay"}},
        {"amazon",
         {"Linux 4.9", "Android Linux", 224, "ro.product.model=KFTHWI\nro.product.manufacturer=Amazon", "amazon"}},
        {"amazon-tv",
         {"Linux 4.9", "Android Linux", 320, "ro.product.model=AFTMM\nro.product.manufacturer=Amazon", "amazon"}},
        {"samsung",
         {"Linux 5.4", "Android Linux", 274, "ro.product.model=SMT870\nro.product.manufacturer=samsung", "samsung"}},
        {"bb10", {"BlackBerry 10.3", "Research In Motion BlackBerry", 356, "", "bb10"}},
    };
    const auto found = devices.find(name);
    if (found == devices.end()) {
        throw Failure("no device is called " + name);
    }
    return found->second;
}

}  // namespace playtest
