#pragma once
// The shop cards' fields (shopTab, level.<upgrade>, goldenAxe, fourthSlot, party, partyCounter, openCard,
// summons) and the `cards` command, which shows the upgrade panel or the party loadout over the current screen
// when the shop does not show them itself, with a card that opens to its back when picked.

namespace playtest {

class Driver;

void addCardCommands(Driver& driver);

}  // namespace playtest
