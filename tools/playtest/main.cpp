// The playtest driver: the program under a script, on a virtual clock, with no display and no sound device.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "Autoplay.h"
#include "BossCommands.h"
#include "CardCommands.h"
#include "Career.h"
#include "DayCommands.h"
#include "Devices.h"
#include "Driver.h"
#include "EscapeCommands.h"
#include "FoeCommands.h"
#include "GameCommands.h"
#include "HeroCommands.h"
#include "MatchCommands.h"
#include "Monkey.h"
#include "Options.h"
#include "PartyCommands.h"
#include "ServiceDoubles.h"
#include "SpellCommands.h"
#include "StageCommands.h"
#include "SurvivalCommands.h"
#include "TestScene.h"
#include "TownsfolkCommands.h"
#include "app/GameApp.h"
#include "app/Main.h"
#include "engine/audio/SoundMaster.h"
#include "engine/core/Error.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/host/Fatal.h"
#include "engine/host/StageApp.h"
#include "hearth/ui/IButtonDispatcher.h"

namespace {

/// The real stage under the driver, keeping the errors it reports in the home folder's log, as the game does.
class PlaytestApp final : public engine::StageApp {
public:
    PlaytestApp(engine::Host& host, std::filesystem::path errorLog) : StageApp(host), _errorLog(std::move(errorLog)) {}

    // Opened in append mode for each error, so earlier lines stay and each line is on disk once
    // the call returns.
    void error(std::string_view where, const std::exception& error) override {
        std::ofstream log(_errorLog, std::ios::app);
        log << "Error in " << where << ": " << error.what() << "\n";
    }

private:
    std::filesystem::path _errorLog;
};

// Returns a folder that exists. A given home is made if needed, reused if already there, and
// returned as an absolute path; without one, each run gets a fresh temporary folder.
std::filesystem::path makeHome(const playtest::Options& options) {
    if (!options.home.empty()) {
        std::filesystem::create_directories(options.home);
        return std::filesystem::absolute(options.home);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable, and afterwards it holds
    // the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw engine::Error("cannot make a temporary home folder");
    }
    return pattern;
}

int runScript(const playtest::Options& options, playtest::Driver& driver);

// Sets up the host and runs the script either on the bare stage with the test scene or on the real
// game. Objects are declared so that the driver goes first at the end, before the scene or game it
// refers to.
int play(const playtest::Options& options) {
    // Comes before anything is built, since construction may already draw numbers: the test scene
    // takes its field colour from this source.
    engine::random().reseed(options.seed);
    const std::filesystem::path home = makeHome(options);

    engine::Host::Options hostOptions;
    hostOptions.window = {.width = options.width, .height = options.height, .title = "playtest"};
    engine::TestHost host(hostOptions);
    engine::SystemInfo system = host.system();
    // The game runs from the application folder beside the driver, with its baked content.
    system.applicationFolder /= "app";
    system.storageFolder = home;
    system.screenWidth = options.width;
    system.screenHeight = options.height;
    // Applied over the values above, so the device has the last word on them; a language from the
    // options comes later still and overrides the device's.
    playtest::simulatedDevice(options.device).apply(system);
    if (!options.language.empty()) {
        system.languages = {engine::languageTag(options.language)};
    }
    host.setSystem(system);

    if (options.engineOnly) {
        // Undoes the "app" step from above, and the system must be set again for the host to see
        // it. This has to happen before the app is built on the host.
        system.applicationFolder = system.applicationFolder.parent_path();
        host.setSystem(system);
        PlaytestApp app(host, home / "errors.txt");
        engine::Stage& stage = app.stage();
        auto scene = engine::make<playtest::TestScene>(host, stage.stageWidth(), stage.stageHeight());
        stage.mainRoot().addChild(scene);
        playtest::Driver driver(host, app);
        // The scene registers its own fields; the rest of the game's commands are not added in
        // this branch, so a script here has only the stage and monkey ones besides the driver's.
        scene->addFields(driver.registry());
        playtest::addStageCommands(driver, app);
        playtest::addMonkeyCommands(driver, options.seed);
        return runScript(options, driver);
    }

    // The real game, from its entry, as the desktop program starts it but for the flavour of the device.
    app::GameApp game(host);
    app::Main::Options entry;
    entry.host = &host;
    entry.app = &game;
    entry.settings = app::BuildSettings::fromBuild();
    // The store follows the simulated device and not the build, so one build can be played as
    // different devices.
    entry.settings.store = playtest::simulatedDevice(options.device).store;
    if (options.developer) {
        entry.settings.debugKeys = true;
        entry.settings.showStats = true;
        entry.settings.showVersionNumber = true;
        entry.settings.showLog = true;
        entry.settings.demoMode = true;
    }
    // Maps a switch's name to a pointer to its member, so a new switch needs only a new entry
    // here. Names can only turn a setting on; they add to what the developer option has set and
    // cannot take it back.
    const std::map<std::string, bool app::BuildSettings::*> switches = {
        {"fastBoot", &app::BuildSettings::fastBoot},     {"showStats", &app::BuildSettings::showStats},
        {"skipToShop", &app::BuildSettings::skipToShop}, {"showVersionNumber", &app::BuildSettings::showVersionNumber},
        {"showStory", &app::BuildSettings::showStory},   {"debugKeys", &app::BuildSettings::debugKeys},
        {"showLog", &app::BuildSettings::showLog},       {"demoMode", &app::BuildSettings::demoMode},
    };
    for (const std::string& name : options.switches) {
        const auto found = switches.find(name);
        if (found == switches.end()) {
            throw playtest::Failure("no developer switch is called " + name);
        }
        entry.settings.*(found->second) = true;
    }
    entry.pieces = app::Pieces::ofTheGame(game);
    playtest::installBrowser(host);
    if (options.doubles) {
        // Needs the pieces and settings already filled in, and must run before the entry is moved
        // into Main below.
        playtest::installServiceDoubles(entry.pieces, entry.settings);
    }
    // The clock stands still while files decode, so a script gives the same run however fast the machine.
    host.addSettle([&game] { game.loader().finishAll(); });
    // Turns the game's giving up into an exception, so it is not mistaken for a script's Failure,
    // which has its own exit code.
    entry.fail = [](const std::string& message) { throw engine::Error("the game cannot go on: " + message); };
    auto main = engine::make<app::Main>(std::move(entry));
    playtest::Driver driver(host, game);
    // The game's buttons are the framework's as well as the display's.
    playtest::addStageCommands(driver, game, [](const engine::DisplayObject& object) {
        return playtest::isEngineButton(object) || dynamic_cast<const hearth::IButtonDispatcher*>(&object) != nullptr;
    });
    playtest::addGameCommands(driver, *main);
    playtest::addMatchCommands(driver, *main);
    playtest::addCardCommands(driver);
    // Gets the folder the script lies in: "runs/a.txt" started from /w gives /w/runs, and "-" for
    // standard input gives /w itself.
    playtest::addDayCommands(driver, std::filesystem::absolute(options.script).parent_path());
    playtest::addBossCommands(driver);
    playtest::addHeroCommands(driver);
    playtest::addPartyCommands(driver);
    playtest::addAutoplayCommands(driver);
    playtest::addEscapeCommands(driver);
    playtest::addFoeCommands(driver);
    playtest::addSpellCommands(driver);
    playtest::addTownsfolkCommands(driver);
    playtest::addSurvivalCommands(driver);
    playtest::addServiceCommands(driver);
    // Takes the same seed as the random source, so one option fixes both.
    playtest::addMonkeyCommands(driver, options.seed);
    playtest::addCareerCommands(driver);
    const int status = runScript(options, driver);
    // Taken down by hand while the driver, the game and the host are all still alive; the status
    // is kept from before.
    main->destroy();
    return status;
}

// Recording starts before the first script line and stops after the last, so the sound file spans
// the whole run. The result is the status that the driver's run returns, whichever source the
// script comes from.
int runScript(const playtest::Options& options, playtest::Driver& driver) {
    if (!options.wav.empty()) {
        engine::soundMaster().recordTo(options.wav.string());
    }

    int status = 0;
    if (options.script == "-") {
        status = driver.run(std::cin, "stdin");
    } else {
        std::ifstream script(options.script);
        // Checked here because an unopened stream would otherwise read like an empty script.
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
    engine::tuneAllocator();  // as the game does, so that its memory is the game's
    try {
        return play(playtest::parseOptions(argc, argv));
    } catch (const playtest::Failure& failure) {
        std::cerr << "playtest: " << failure.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        engine::fatal("playtest", error.what());
    }
}
