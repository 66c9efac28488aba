#pragma once
/// The commands and fields that reach into the stage: `click NAME` (a display object by its name, `NAME#2` for the
/// second of that name, clicked at its centre as a real click once a hit test there reaches it), the `controls`
/// that such a click can reach now, and the renderer's `drawCalls` of the last frame drawn.

#include <functional>

namespace engine {
class DisplayObject;
class StageApp;
}  // namespace engine

namespace playtest {

class Driver;

/// What counts as a control for `controls`: a button of the display's own by default.
using IsControl = std::function<bool(const engine::DisplayObject&)>;
bool isEngineButton(const engine::DisplayObject& object);

void addStageCommands(Driver& driver, engine::StageApp& app, const IsControl& isControl = isEngineButton);

}  // namespace playtest
