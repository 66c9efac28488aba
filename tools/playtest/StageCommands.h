#pragma once
/// The commands and fields that reach into the stage: `click NAME` (a display object by its name, `NAME#2` for the
/// second of that name, clicked at its centre as a real click once a hit test there reaches it), the `controls`
/// that such a click can reach now, and the renderer's `drawCalls` of the last frame drawn.

namespace engine {
class StageApp;
}

namespace playtest {

class Driver;

void addStageCommands(Driver& driver, engine::StageApp& app);

}  // namespace playtest
