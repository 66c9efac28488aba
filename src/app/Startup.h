#pragma once
/// The start-up, run once when the boot is done: every part of the game is set up in a fixed order behind the
/// splash; the steps that wait for an answer (the string files, the particle systems, the curtain's textures, the
/// first texture group) go on from a one-time subscription to it. Then the splash fades and the first screen shows.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/BuildSettings.h"
#include "app/Pieces.h"
#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "engine/host/Host.h"

namespace app {

class GameApp;

class Startup {
public:
    Startup() = delete;

    struct Options {
        engine::Host* host = nullptr;
        GameApp* app = nullptr;
        BuildSettings settings;
        Pieces pieces;
        /// Ends the program when a step leaves nothing to play (missing data, textures).
        std::function<void(const std::string& message)> fail;
    };

    static void start(Options options);
    /// Dispatched once the first screen is up (with fast boot, once the match starts loading).
    static inline engine::Signal<> completed;
    static bool isCompleted();
    /// The developer build's version label in the bottom-left corner; null without it.
    static const engine::Image* versionLabel();

    /// Forgets the run, for a new boot in the same process.
    static void clear();

private:
    static void step1();
    static void step2();
    static void onParticlesReady();
    static void onCurtainTexturesReady();
    static void onFirstGroupLoaded();
    static void showFirstScreen();
    static void showVersionLabel();
    /// The platform's score service, with the build's plug-ins.
    static void initScores();
    static void initSharingAndAdverts();
    /// Runs `body`; a throw from it ends the program, as the splash would stay up for ever.
    static void essential(const std::string& what, const std::function<void()>& body);
    /// A part answered that it cannot load: the splash would stay up for ever.
    static void stuck(const std::string& error);
};

}  // namespace app
