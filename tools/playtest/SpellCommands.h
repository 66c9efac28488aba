#pragma once
// Fields that watch the party's spells at work: the curses on the enemies, the zombombs about, the totems standing
// and the enemies they hold, and the level of the last follower summoned.

namespace playtest {

class Driver;

void addSpellCommands(Driver& driver);

}  // namespace playtest
