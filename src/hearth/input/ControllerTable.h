#pragma once
/// The table of pads the game knows, compiled into the program: for each family of systems, the pad models met
/// there and how each model's raw controls and keys map onto the game's control names (`GamepadControls`). Only the
/// families that match the running system are kept; each pad plugged in then gets the first model that fits it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"

namespace engine {
struct SystemInfo;
}

namespace hearth {

/// One raw control's share of a game control: the part of the raw range it reads (NaN: the raw control's own
/// range) and the range it is stretched to.
struct AutoGamepadControlInfo {
    std::string id;
    double minInput = engine::NaN;
    double maxInput = engine::NaN;
    double minOutput = 0;
    double maxOutput = 1;
};

/// A key that counts as a control of its pad while the pad is plugged in: "min" on key up, "max" on key down.
struct AutoGamepadControlKeyInfo {
    std::string id;
    int keyCode = 0;
    int keyLocation = 0;
    double min = 0;
    double max = 1;
};

struct AutoGamepadInfo {
    std::string id;
    std::vector<std::string> nameFilter;
    std::map<std::string, AutoGamepadControlInfo> controls;
    std::map<std::string, std::vector<AutoGamepadControlInfo>> controlsSplit;
    std::vector<AutoGamepadControlKeyInfo> keys;
};

struct AutoPlatformInfo {
    std::string id;
    std::vector<std::string> manufacturerFilter;
    std::vector<std::string> osFilter;
    std::vector<std::string> versionFilter;
    std::vector<std::shared_ptr<const AutoGamepadInfo>> gamepads;
};

/// The three strings of the running system that a platform's filters look for.
struct ControllerSystem {
    std::string manufacturer;
    std::string os;
    /// The runtime's version: "SDL " and the version of the host's SDL.
    std::string version;

    static ControllerSystem of(const engine::SystemInfo& system);
};

class ControllerTable {
public:
    ControllerTable() = delete;

    /// The table that ships with the game.
    static std::string_view shipped();

    /// The platforms of `text` whose filters pass on `system`, in the order written, with their models parsed.
    /// Throws engine::Error for a text that is not a table.
    static std::vector<AutoPlatformInfo> retain(std::string_view text, const ControllerSystem& system);

    /// The first model of the platforms that fits a pad of that name; failing that, the first "xbox360"; else none.
    static std::shared_ptr<const AutoGamepadInfo> modelFor(const std::vector<AutoPlatformInfo>& platforms,
                                                           const std::string& deviceName);

    /// `value` moved from the input range to the target range, clamped to the target range. Either range may run
    /// backwards; an input range of no width gives the target's "from" end.
    static double mapRange(double value, double inputFrom, double inputTo, double targetFrom, double targetTo);

    /// The text with every block from "/*" to the next "*/" taken out.
    static std::string stripComments(std::string_view text);
};

}  // namespace hearth
