#pragma once
/// The monkey: a player who knows nothing and tries everything. It taps and holds random keys, clicks the controls
/// on screen and random places, presses the pad's buttons and moves its sticks, plugs pads in and pulls them out,
/// and takes the window's focus away and gives it back, for as long as it is told. Any error that the game lets
/// escape fails the run, as it does everywhere in the driver. So does a screen that nothing leads out of: when
/// nothing on screen has changed for a long while, the monkey tries only the ways back (Escape, the back key, the
/// pad's B and Start, controls that close or go back) and fails, naming the screen, if it still stands.

#include <cstdint>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "Driver.h"
#include "Input.h"
#include "engine/core/Time.h"

namespace playtest {

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Plays for `duration` of game time, or until it quits the game, then lets go of every key, button and stick.
    void play(engine::Ms duration);

    /// What it did, for the closing line of a run.
    struct Tally {
        int keys = 0;
        int clicks = 0;
        int pads = 0;
        int plugs = 0;
        int blurs = 0;
        int screens = 0;
        int wayOuts = 0;
        engine::Ms played{0};
        /// The game was quit by what the monkey pressed, which is a way out too: the run ends there.
        bool quit = false;
    };
    const Tally& tally() const { return _tally; }

private:
    void act();
    void tapKey();
    void clickControl();
    void clickAnywhere();
    void usePad();
    void plugOrUnplug();
    void loseFocus();
    /// Tries the ways back until the screen changes; fails when none does.
    void findWayOut();
    void wayOutOnce();

    std::string screen() const;
    /// The parts of the state that a stuck screen leaves unchanged.
    nlohmann::json signature() const;
    void noteChange();
    void releaseAll();

    int below(int count);
    engine::Ms between(int fromMs, int toMs);
    void run(engine::Ms duration);

    Driver& _driver;
    Input _input;
    std::mt19937_64 _random;
    nlohmann::json _last;
    engine::Ms _lastChange{0};
    std::string _lastScreen;
    Tally _tally;
};

/// `monkey MINUTES`: the monkey plays for that many minutes of game time, its choices drawn from the run's seed.
void addMonkeyCommands(Driver& driver, std::uint64_t seed);

}  // namespace playtest
