#pragma once
// The party's fields: its followers' shots in flight by kind (`shots.tank`), the healers at work (`healing`), the
// roof guards (`guards`), the craters on the ground (`craters`) and the shop level of the first follower
// (`partyLevel`); `party hurt N` wounds the hero and every follower. The dwarf's charge and smash and the meat
// stack's bleeding, heads and blood, and the hero's pace; `party hurt N KIND`, `party free KIND` and `party beside
// KIND` (see the source). The guests' own fields (`dreadbackAttack`, `piercingShots`, `rockets`, `squidHealth`,
// `squidSwinging`) and a guest in its cage (`caged`, and `cageDx`, `cageDy` from the hero).

namespace playtest {

class Driver;

void addPartyCommands(Driver& driver);

}  // namespace playtest
