#pragma once
/// Recording stand-ins for every platform behind the online services, installed by `--doubles`: they sign in at
/// once, have a video ready, and write each call that reaches them into one journal that a script reads.

#include "Driver.h"
#include "app/BuildSettings.h"
#include "app/Pieces.h"
#include "engine/host/Host.h"

namespace playtest {

/// Puts the doubles into the pieces the game starts with, stand-in keys, board handles and review pages into its
/// settings, and a browser that only writes down the pages into the host.
void installServiceDoubles(engine::Host& host, app::Pieces& pieces, app::BuildSettings& settings);
/// `services saw TEXT...` fails unless a journal line holds the text; `services never TEXT...` the reverse;
/// the field `serviceCalls` counts the lines. `loot N` adds looted gold to the running match, and the field
/// `reviewPrompt` tells whether the review prompt shows.
void addServiceCommands(Driver& driver);

}  // namespace playtest
