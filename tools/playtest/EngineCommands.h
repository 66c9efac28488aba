#pragma once
/// The commands and fields that need no game: time, checks, input as SDL would send it, window events, shots.

namespace playtest {

class Driver;

void addEngineCommands(Driver& driver);

}  // namespace playtest
