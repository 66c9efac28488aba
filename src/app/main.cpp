// Riffwarden: the program's entry. It opens the window at the game's size and colour and runs the stage.

#include "engine/display/Stage.h"
#include "engine/host/StageApp.h"

namespace {
constexpr int STAGE_WIDTH = 1280;  // points; the window scales the stage to fit
constexpr int STAGE_HEIGHT = 720;
constexpr unsigned BACKGROUND = 0x5BD4E4;
}  // namespace

int main() {
    engine::Host::Options options;
    options.window.title = "Riffwarden";
    options.window.width = STAGE_WIDTH;
    options.window.height = STAGE_HEIGHT;
    options.stageWidth = STAGE_WIDTH;
    options.stageHeight = STAGE_HEIGHT;
    options.organisation = "Riffwarden";
    options.application = "Riffwarden";
    return engine::runOnDesktop(options, [](engine::StageApp& app) { app.stage().setColor(BACKGROUND); });
}
