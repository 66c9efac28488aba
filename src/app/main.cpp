// Riffwarden: the program's entry. It opens the game's window, makes the entry object and runs until the player
// quits.

#include "app/Main.h"
#include "app/BuildSettings.h"
#include "app/GameApp.h"
#include "engine/core/Memory.h"
#include "engine/host/Fatal.h"
#include "engine/host/SdlHost.h"

namespace {
constexpr int STAGE_WIDTH = 1280;  // points; the window scales the stage to fit
constexpr int STAGE_HEIGHT = 720;
}  // namespace

int main() {
    engine::tuneAllocator();
    engine::Host::Options options;
    options.window.title = "Riffwarden";
    options.window.width = STAGE_WIDTH;
    options.window.height = STAGE_HEIGHT;
    options.stageWidth = STAGE_WIDTH;
    options.stageHeight = STAGE_HEIGHT;
    options.organisation = "Riffwarden";
    options.application = "Riffwarden";
    try {
        engine::SdlHost host(options);
        app::GameApp game(host);
        host.setApp(&game);
        app::Main::Options entry;
        entry.host = &host;
        entry.app = &game;
        entry.settings = app::BuildSettings::fromBuild();
        entry.pieces = app::Pieces::ofTheGame(game);
        auto main = engine::make<app::Main>(std::move(entry));
        host.run();
        main->destroy();
        host.setApp(nullptr);
    } catch (const std::exception& error) {
        engine::fatal("Riffwarden", error.what());
    }
    engine::releaseRetired();
    return 0;
}
