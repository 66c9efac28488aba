#pragma once
/// The command line of `playtest`:
/// playtest [--size 1280x720] [--device NAME] [--lang de_DE] [--seed 1] [--home DIR] [--wav FILE] [--engine] SCRIPT|-
/// `--engine` runs the driver's own scene in place of the game, to check the engine under the driver.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct Options {
    int width = 1280;
    int height = 720;
    std::string device = "desktop";
    std::string language;
    std::uint64_t seed = 1;
    /// Saves and the error log; a new temporary folder when not given.
    std::filesystem::path home;
    std::filesystem::path wav;
    bool engineOnly = false;
    /// A developer build: the debug keys, the display figures, the version label, the on-screen log and the demo
    /// start of every match.
    bool developer = false;
    /// Further developer switches by name, each turned on: "fastBoot", "showStory", "skipToShop".
    std::vector<std::string> switches;
    /// Recording stand-ins behind the online services.
    bool doubles = false;
    /// "-" for standard input.
    std::string script;
};

/// Throws Failure with a usage message for a bad command line.
Options parseOptions(int argc, char** argv);

}  // namespace playtest
