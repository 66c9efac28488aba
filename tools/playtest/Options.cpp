/*
 * Reads the argument list once from left to right into an Options and throws Failure at the first
 * word it cannot accept. Options with a value fetch it through `next`, which moves the loop's own
 * index, so the value is not then read as an option. Numbers go through parseNumber and the device
 * is looked up in DEVICES, while the language and the switch names are stored as given. A script
 * must be named by the end; everything else keeps its default from Options.
 */
#include "Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "PlaytestRegistry.h"

namespace playtest {

namespace {
// The same names stand in USAGE by hand, so a device added here has to be added there too.
constexpr std::array DEVICES = {"desktop", "steam",     "iphone",  "ipad", "android",
                                "amazon",  "amazon-tv", "samsung", "bb10"};
constexpr const char* USAGE =
    "usage: playtest [--size 1280x720] [--device desktop|steam|iphone|ipad|android|amazon|amazon-tv|samsung|bb10]\n"
    "                [--lang de_DE] [--seed 1] [--home DIR] [--wav FILE] [--engine] [--developer] [--doubles]\n"
    "                [--switch fastBoot|showStats|skipToShop|showVersionNumber|showStory|debugKeys|showLog|demoMode]\n"
    "                SCRIPT|-";

template <class T>
T parseNumber(std::string_view text, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success: "12px"
    // yields 12 with `end` at the p. Comparing `end` with the end of the text refuses such input,
    // and empty text is an error already.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure(std::string("bad ") + what + ": " + std::string(text) + "\n" + USAGE);
    }
    return value;
}
}  // namespace

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto next = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                throw Failure(std::string(arg) + " needs a value\n" + USAGE);
            }
            // The loop's own ++i then steps past the value.
            return argv[++i];
        };
        if (arg == "--size") {
            const std::string_view size = next();
            const auto x = size.find('x');
            if (x == std::string_view::npos) {
                throw Failure(std::string("bad size: ") + std::string(size) + "\n" + USAGE);
            }
            // For "1280x720" the x is at 4, so the width is the first four characters and the
            // height starts at 5. "1280x" leaves an empty height, which parseNumber refuses.
            options.width = parseNumber<int>(size.substr(0, x), "size");
            options.height = parseNumber<int>(size.substr(x + 1), "size");
            if (options.width <= 0 || options.height <= 0) {
                throw Failure(std::string("bad size: ") + std::string(size));
            }
        } else if (arg == "--device") {
            options.device = next();
            if (std::find(DEVICES.begin(), DEVICES.end(), options.device) == DEVICES.end()) {
                throw Failure("no device is called " + options.device + "\n" + USAGE);
            }
        } else if (arg == "--doubles") {
            options.doubles = true;
        } else if (arg == "--lang") {
            options.language = next();
        } else if (arg == "--seed") {
            options.seed = parseNumber<std::uint64_t>(next(), "seed");
        } else if (arg == "--home") {
            options.home = std::string(next());
        } else if (arg == "--wav") {
            options.wav = std::string(next());
        } else if (arg == "--engine") {
            options.engineOnly = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--switch") {
            options.switches.emplace_back(next());
        } else if (arg == "--help" || arg == "-h") {
            throw Failure(USAGE);
        } else if ((arg.starts_with("--") || !options.script.empty()) && arg != "-") {
            throw Failure("unexpected " + std::string(arg) + "\n" + USAGE);
        } else {
            options.script = arg;
        }
    }
    if (options.script.empty()) {
        throw Failure(std::string("no script\n") + USAGE);
    }
    return options;
}

}  // namespace playtest
