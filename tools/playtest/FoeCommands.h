#pragma once
// The `spawn` command, which brings followers and enemies into the match through the town's factories, and the
// `foe` commands and fields, which place, hurt and kill the last enemy spawned and watch its state, the
// treasure chests, the camera and the victory picture.

namespace playtest {

class Driver;

void addFoeCommands(Driver& driver);

}  // namespace playtest
