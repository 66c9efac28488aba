#pragma once
// The playtest's view of the bosses, and the developer's shortcuts that bring enemies and strike them.

namespace playtest {

class Driver;

void addBossCommands(Driver& driver);

}  // namespace playtest
