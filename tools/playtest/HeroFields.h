#pragma once
// The hero's fields: where it stands (heroX, heroY, in world pixels) and how it moves (heroVx, heroVy), its state
// (heroState: spawn, idle, run, jam, hit, dead, victory), its solos (stunSoloing, powerSoloing, powerSolo, soloZoom),
// the world's pace (slowFactor) and the party's boosts (speedBoost, attackBoost, defenceBoost).

namespace playtest {

class Driver;

void addHeroFields(Driver& driver);

}  // namespace playtest
