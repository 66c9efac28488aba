#pragma once
// The playtest's view of survival: the run's clock and what its director has sent, the board and the end panel.

namespace playtest {

class Driver;

void addSurvivalCommands(Driver& driver);

}  // namespace playtest
