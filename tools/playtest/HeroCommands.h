#pragma once
// The hero's fields and a developer's shortcut. Fields: where it stands (heroX, heroY, in world pixels) and how it
// moves (heroVx, heroVy), its state (heroState: spawn, idle, run, jam, hit, dead, victory), its solos (stunSoloing,
// powerSoloing, powerSolo, soloZoom), the world's pace (slowFactor) and the party's boosts (speedBoost, attackBoost,
// defenceBoost). `combo N` sets the kill combo, which at 5 charges the stun solo.

namespace playtest {

class Driver;

void addHeroCommands(Driver& driver);

}  // namespace playtest
