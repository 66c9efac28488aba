#pragma once
/// Recording stand-ins for every platform behind the online services, installed by `--doubles`: they sign in at
/// once, have a video ready, and write each call that reaches them into one journal that a script reads.

#include "Driver.h"
#include "app/BuildSettings.h"
#include "app/Pieces.h"

namespace playtest {

/// Puts the doubles into the pieces the game starts with, and stand-in keys and board handles into its settings.
void installServiceDoubles(app::Pieces& pieces, app::BuildSettings& settings);
/// `services saw TEXT...` fails unless a journal line holds the text; `services never TEXT...` the reverse;
/// the field `serviceCalls` counts the lines.
void addServiceCommands(Driver& driver);

}  // namespace playtest
