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
/// the field `serviceCalls` counts the lines. `services fail` takes every service down from then on (each call
/// throws, and the journal notes it as "down CALL"); `services retweet` sends the tweet sheet's finished notice
/// again; `services overlay on|off` opens or closes the store's overlay; `services cloud saves=N gold=G` puts a save
/// root into the cloud, before boot. `loot N` adds looted gold to the running match, and the field `reviewPrompt` tells
/// whether the review prompt shows, and `supportView` whether the shop offers a video.
void addServiceCommands(Driver& driver);

}  // namespace playtest
