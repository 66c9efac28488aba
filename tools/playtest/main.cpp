// The playtest driver: the program under a script, on a virtual clock, with no display and no sound device.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Driver.h"
#include "Options.h"
#include "SketchApp.h"
#include "engine/audio/SoundMaster.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/host/Fatal.h"

namespace {

std::filesystem::path makeHome(const playtest::Options& options) {
    if (!options.home.empty()) {
        std::filesystem::create_directories(options.home);
        return std::filesystem::absolute(options.home);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw engine::Error("cannot make a temporary home folder");
    }
    return pattern;
}

int play(const playtest::Options& options) {
    engine::random().reseed(options.seed);
    const std::filesystem::path home = makeHome(options);

    engine::Host::Options hostOptions;
    hostOptions.window = {.width = options.width, .height = options.height, .title = "playtest"};
    engine::TestHost host(hostOptions);
    engine::SystemInfo system = host.system();
    system.storageFolder = home;
    system.screenWidth = options.width;
    system.screenHeight = options.height;
    system.buildProperties["device"] = options.device;
    if (!options.language.empty()) {
        system.languages = {engine::languageTag(options.language)};
    }
    host.setSystem(system);

    playtest::SketchApp app(host, home / "errors.txt");
    playtest::Driver driver(host, app);
    app.addFields(driver.registry());
    if (!options.wav.empty()) {
        engine::soundMaster().recordTo(options.wav.string());
    }

    int status = 0;
    if (options.script == "-") {
        status = driver.run(std::cin, "stdin");
    } else {
        std::ifstream script(options.script);
        if (!script) {
            throw playtest::Failure("cannot read " + options.script);
        }
        status = driver.run(script, options.script);
    }
    engine::soundMaster().stopRecording();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(playtest::parseOptions(argc, argv));
    } catch (const playtest::Failure& failure) {
        std::cerr << "playtest: " << failure.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        engine::fatal("playtest", error.what());
    }
}
