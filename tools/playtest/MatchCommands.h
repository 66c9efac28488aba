#pragma once
// The match's fields (paused, ended, won, entities, liveEntities) and the `match` command, which goes to a match
// through the scene loader, leaving a running one by its own Quit.

namespace app {
class Main;
}

namespace playtest {

class Driver;

void addMatchCommands(Driver& driver, app::Main& main);

}  // namespace playtest
