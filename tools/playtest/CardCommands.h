#pragma once
// The shop cards' fields: shopTab, level.<upgrade>, goldenAxe, fourthSlot, party, partyCounter, and summons (the
// party that the running match's summon buttons hold).

namespace playtest {

class Driver;

void addCardCommands(Driver& driver);

}  // namespace playtest
