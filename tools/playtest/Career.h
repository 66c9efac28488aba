#pragma once
/// A whole career, as a new player lives it: from a new slot, through the story and past the tutorial, match
/// after match until the campaign is won. The autoplay bot plays each match; between matches the career shops
/// through the shop's own controls (the party's kinds and the bard's and the town's health first, then the
/// cheapest upgrade it values), picks the party and the start wave, and plays again. At the end it prints a table
/// of the runs, and one line of JSON a run for tools that read it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace playtest {

class Driver;

class Career {
public:
    explicit Career(Driver& driver);

    /// Plays until the campaign is won, `runs` matches have been played, or `hours` of play have passed.
    void play(int runs, double hours);
    /// The runs played so far.
    int runs() const { return static_cast<int>(_runs.size()); }

private:
    struct Run {
        int number = 0;
        int startWave = 0;
        int reached = 0;
        std::string ending;
        engine::Ms length{0};
        engine::Ms playedSoFar{0};
        int goldBefore = 0;
        int goldEarned = 0;
        std::vector<std::string> bought;
        std::vector<std::string> party;
        /// Per wave index: the time from its first release to its last kill.
        std::map<int, engine::Ms> waveTimes;
    };

    void startNewSlot();
    void playMatch(Run& run);
    void leaveMatch(bool won);
    /// Buys for the next run, then goes through level select and the party into the match.
    void shopAndStart(Run& next);
    std::vector<std::string> bestParty() const;
    int chooseStartWave() const;
    void buyEverythingWorthIt(const std::vector<std::string>& party, Run& next);
    bool buy(const std::string& type);
    bool reveal(const std::string& control);
    void openTab(const std::string& type);
    void pickParty(const std::vector<std::string>& party);

    void run(const std::string& command, const std::vector<std::string>& args = {});
    bool hasControl(const std::string& name) const;
    std::string text(const std::string& field) const;
    void waitFor(const std::string& what, engine::Ms limit, const std::function<bool()>& done);
    engine::Ms now() const;

    void print() const;

    Driver& _driver;
    engine::Ms _start{0};
    std::vector<Run> _runs;
    std::string _tab;
};

/// The `career [runs=N] [hours=H]` command, after `until booted == true` on no saves, and the field `careerRuns`.
void addCareerCommands(Driver& driver);

}  // namespace playtest
