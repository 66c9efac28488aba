#pragma once
// The town pet and the town drunk under a script: what each is doing, what the pet carries, the drunk's puddles
// and the enemies they hold, and pickups dropped where the script wants them.

namespace playtest {

class Driver;

void addTownsfolkCommands(Driver& driver);

}  // namespace playtest
