#pragma once
/// Recording stand-ins for every platform behind the online services, installed by `--doubles`: they sign in at
/// once, have a video ready, and write each call that reaches them into one journal that a script reads.

#include "Driver.h"
#include "app/BuildSettings.h"
#include "app/Pieces.h"
#include "engine/host/Host.h"

namespace playtest {

/// A browser that only writes the pages the game opens into the journal: no script opens a real one.
void installBrowser(engine::Host& host);
/// Puts the doubles into the pieces the game starts with, and stand-in keys, board handles and review pages into
/// its settings.
void installServiceDoubles(app::Pieces& pieces, app::BuildSettings& settings);
/// `services saw TEXT...` fails unless a journal line holds the text; `services never TEXT...` the reverse;
/// the field `serviceCalls` counts the lines. `loot N` adds looted gold to the running match, and the field
/// `reviewPrompt` tells whether the review prompt shows.
void addServiceCommands(Driver& driver);

}  // namespace playtest
