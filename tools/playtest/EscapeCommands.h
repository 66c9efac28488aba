#pragma once
// The escape run's fields: the metres run (distance), the run's level (escapeLevel), how it ended (killedBy:
// "pit", "horde", "other", null while the hero lives), the slot's best distance (endlessBest), the pits on the
// road (pits), the road's pickups (pickups), whether the run's guest is still caged in the save (guestCaged),
// whether he stands on the road (guestOnRoad) and the ghosts of the best run on it (ghosts).

namespace playtest {

class Driver;

void addEscapeCommands(Driver& driver);

}  // namespace playtest
