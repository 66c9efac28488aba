#pragma once
/// The commands and fields of the game booted under the driver: `slot ...` (before the boot, slot 1 written in
/// the game's save format), and the fields `screen`, `splash` (the logo shown, publisher or maker), `loading`,
/// `paused`, `focus` (the name of the control that keys and pads have reached), `gold`, `booted`, `device` and
/// `language`.

namespace app {
class Main;
}

namespace playtest {

class Driver;

void addGameCommands(Driver& driver, app::Main& main);

}  // namespace playtest
