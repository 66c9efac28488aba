/*
 * Plays the game at random from a seed. Each turn picks one action, carries it out through the
 * shared input, the virtual pads or the `click` command, and lets a random stretch of host time
 * pass. After each stretch a handful of registry fields is compared with the last reading, and a
 * difference restarts the quiet clock. When that clock runs too long, the ways back are tried
 * until something changes, and the run fails if nothing does. The choices all draw on one
 * generator, so an added or removed draw shifts those that follow.
 */
#include "Monkey.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <set>

#include "engine/core/Numbers.h"
#include "engine/host/VirtualPads.h"

namespace playtest {

using engine::Ms;
using namespace std::chrono_literals;

namespace {

constexpr Ms QUIET_LIMIT = 5min;     // nothing on screen changing for this long starts the search for a way out
constexpr Ms WAY_OUT_LIMIT = 1min;   // how long the ways back are tried before the screen counts as stuck
constexpr Ms WAY_OUT_PAUSE = 700ms;  // between two tries of a way back
// Random plugging stops here: with two pads the next change is an unplug.
constexpr int MAX_PADS = 2;

// Every key a player might reach for: the match's, the menus', and a few that mean nothing here.
constexpr std::array KEYS = {"W",   "A",  "S",     "D",      "U",         "I",  "O",    "J",    "K",
                             "L",   ";",  "Space", "Escape", "Return",    "Up", "Down", "Left", "Right",
                             "Tab", "F1", "=",     "-",      "Backspace", "Y",  "N",    "1"};
// Keep each of these in KEYS as well: the final release goes through KEYS alone, and a move key
// missing there could stay down.
constexpr std::array MOVE_KEYS = {"W", "A", "S", "D", "Up", "Down", "Left", "Right"};
constexpr std::array PAD_BUTTONS = {
    "a",    "b",      "x",      "y",       "start",     "back", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "leftstick", "guide"};
// A name containing `trigger` is given 0 or 1; the others run from -1 to 1.
constexpr std::array PAD_AXES = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// The fields whose readings change whenever something happens on screen.
constexpr std::array WATCHED = {"screen", "controls", "loading", "paused", "ended", "wave", "mode", "tutorial"};
// Words in the names of controls that close something or go back.
constexpr std::array WAY_BACK_WORDS = {"back",     "Back",     "close",    "Close",  "quit",   "Quit",
                                       "ok",       "OK",       "Ok",       "skip",   "Skip",   "tryAgain",
                                       "TryAgain", "continue", "Continue", "resume", "Resume", "done",
                                       "Done",     "cancel",   "Cancel",   "play",   "Play"};

/// The title's quit button ends the program, and with it the run: the one control the monkey leaves alone.
bool endsTheProgram(const std::string& screen, const std::string& control) {
    return screen == "title" && control.find("quit") != std::string::npos;
}

/// On the title the way back leaves the program on some devices, and the keys that press the focused button may
/// press Quit: the monkey keeps off them there and clicks its named controls instead.
bool leavesTheProgram(const std::string& screen, const std::string& keyOrButton) {
    // Keyboard keys and pad buttons share this set, and case tells them apart: `a` is the pad's
    // button and is held back, while `A` is a walking key and goes through.
    static const std::set<std::string> risky = {"Escape", "F1", "Return", "Space", "a", "b", "back", "start"};
    return screen == "title" && risky.count(keyOrButton) > 0;
}

std::string text(const nlohmann::json& value) {
    // A string is returned without the quotes that `dump` would add, which the comparisons with
    // `title` rely on. A missing value becomes the word null.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _input(driver), _random(seed) {}

std::string Monkey::screen() const {
    // Taken from the last reading, not from the game now, so it is only as fresh as the latest
    // `noteChange`. `play` takes the first reading before any action asks.
    return text(_last.value("screen", nlohmann::json()));
}

// Gives 0 to count - 1, so `below(4)` is 0, 1, 2 or 3. The count must be at least 1, which is why
// callers test their lists for being empty first.
int Monkey::below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

Ms Monkey::between(int fromMs, int toMs) {
    return Ms(std::uniform_int_distribution<int>(fromMs, toMs)(_random));
}

// Changes are looked for once the time is up: something that changes and changes back within one
// stretch goes unnoticed.
void Monkey::run(Ms duration) {
    _driver.runFor(duration);
    noteChange();
}

nlohmann::json Monkey::signature() const {
    nlohmann::json seen = nlohmann::json::object();
    const Registry& registry = _driver.registry();
    for (const char* name : WATCHED) {
        // A field nobody registered is left out, so the reading also works with a smaller
        // registry.
        if (registry.hasField(name)) {
            seen[name] = registry.field(name);
        }
    }
    return seen;
}

void Monkey::noteChange() {
    nlohmann::json now = signature();
    if (now != _last) {
        const std::string screen = text(now.value("screen", nlohmann::json()));
        // Counted apart from other changes: a pause or a new wave alters the reading without a new
        // screen.
        if (screen != _lastScreen) {
            ++_tally.screens;
            _lastScreen = screen;
        }
        _last = std::move(now);
        // Host time, the same clock that `play` compares with the quiet limit.
        _lastChange = _driver.host().time().now();
    }
}

void Monkey::play(Ms duration) {
    engine::TestHost& host = _driver.host();
    const Ms start = host.time().now();
    const Ms end = start + duration;
    _last = signature();
    _lastChange = host.time().now();
    // The end is tested between turns only, so the last action may run past it; `played` records
    // the time really taken.
    while (host.time().now() < end && !host.quitting()) {
        if (host.time().now() - _lastChange > QUIET_LIMIT) {
            findWayOut();
        }
        act();
        run(between(20, 400));
    }
    _tally.played = host.time().now() - start;
    _tally.quit = host.quitting();
    // A game that is quitting gets no more input.
    if (!_tally.quit) {
        releaseAll();
    }
}

void Monkey::act() {
    // The roll is 0 to 99, so the bounds are running totals: 34 in 100 turns tap a key, 26 click a
    // control, 10 click blindly, 24 use a pad, 4 change the pads and 2 lose the focus.
    const int roll = below(100);
    if (roll < 34) {
        tapKey();
    } else if (roll < 60) {
        clickControl();
    } else if (roll < 70) {
        clickAnywhere();
    } else if (roll < 94) {
        usePad();
    } else if (roll < 98) {
        plugOrUnplug();
    } else {
        loseFocus();
    }
}

void Monkey::tapKey() {
    ++_tally.keys;
    // Half the draws come from the move keys alone. As 8 of the 26 general keys are move keys too,
    // about 65 draws in 100 are walking keys.
    const bool move = below(2) == 0;
    const std::string key = move ? MOVE_KEYS[below(MOVE_KEYS.size())] : KEYS[below(KEYS.size())];
    if (leavesTheProgram(screen(), key)) {
        return;
    }
    _input.key(SDL_KEYDOWN, key);
    // Move keys are held to walk somewhere; the others are tapped, now and then held down.
    run(move ? between(80, 1500) : between(16, below(8) == 0 ? 900 : 120));
    // The release follows even if the hold has led to another screen, so the key does not stay
    // down.
    _input.key(SDL_KEYUP, key);
}

void Monkey::clickControl() {
    const nlohmann::json controls = _driver.registry().field("controls");
    std::vector<std::string> names;
    for (const auto& name : controls) {
        if (name.is_string() && !endsTheProgram(screen(), name.get<std::string>())) {
            names.push_back(name.get<std::string>());
        }
    }
    // With nothing to click by name, a blind click takes the turn, and it does its own counting.
    if (names.empty()) {
        clickAnywhere();
        return;
    }
    ++_tally.clicks;
    _driver.registry().run("click", {names[below(engine::toInt(names.size()))]});
}

void Monkey::clickAnywhere() {
    ++_tally.clicks;
    std::uniform_real_distribution<double> place(0.0, 1.0);
    const double x = place(_random);
    const double y = place(_random);
    // The title's quit button sits somewhere on the title: a blind click there could end the run, so the title
    // takes only named clicks.
    if (screen() == "title") {
        return;
    }
    // The press takes its place from the last move, so the pointer goes first.
    _input.move(x, y);
    _input.button(true);
    if (below(4) == 0) {
        // A drag: a swipe on a scroller or the phone's stick.
        for (int step = 0; step < 6; ++step) {
            // Each step is measured from the starting point, at most 0.15 of the stage away, and
            // kept on it: from 0.95, a draw of 0.9 gives 1.07, which becomes 1.0.
            _input.move(std::clamp(x + (place(_random) - 0.5) * 0.3, 0.0, 1.0),
                        std::clamp(y + (place(_random) - 0.5) * 0.3, 0.0, 1.0));
            run(between(16, 120));
        }
    } else {
        // One step between press and release, so the game can see the button down.
        _driver.step();
    }
    _input.button(false);
    if (below(10) == 0) {
        _input.wheel(below(2) == 0 ? 1 : -1);
    }
}

void Monkey::usePad() {
    engine::VirtualPads& pads = _driver.host().virtualPads();
    if (pads.size() == 0) {
        // With no pad this always plugs one in; a later turn can use it.
        plugOrUnplug();
        return;
    }
    ++_tally.pads;
    if (below(3) == 0) {
        const std::string axis = PAD_AXES[below(PAD_AXES.size())];
        const bool trigger = axis.find("trigger") != std::string::npos;
        // Five stick positions: draws of 0 to 4 give -1, -0.5, 0, 0.5 and 1. A middle draw leaves
        // the stick at rest.
        const double value = trigger ? below(2) : (below(5) - 2) / 2.0;
        pads.set(axis, value);
        _driver.settle();
        run(between(50, 1200));
        // Back to rest, or the game would go on seeing the axis held in later turns.
        pads.set(axis, 0);
        _driver.settle();
        return;
    }
    const std::string button = PAD_BUTTONS[below(PAD_BUTTONS.size())];
    if (leavesTheProgram(screen(), button)) {
        return;
    }
    pads.set(button, 1);
    _driver.settle();
    run(between(16, 250));
    pads.set(button, 0);
    _driver.settle();
}

void Monkey::plugOrUnplug() {
    engine::VirtualPads& pads = _driver.host().virtualPads();
    ++_tally.plugs;
    // No pad: always plug. One pad: a second comes one time in three, otherwise the first goes.
    // Two pads: always unplug.
    if (pads.size() == 0 || (engine::toInt(pads.size()) < MAX_PADS && below(3) == 0)) {
        pads.plug();
    } else {
        pads.unplug();
    }
    _driver.settle();
}

void Monkey::loseFocus() {
    ++_tally.blurs;
    _input.window(SDL_WINDOWEVENT_FOCUS_LOST);
    run(between(100, 4000));
    // The focus comes back within the same turn, after 0.1 to 4 seconds, so other actions are not
    // played to a blurred window.
    _input.window(SDL_WINDOWEVENT_FOCUS_GAINED);
}

void Monkey::findWayOut() {
    ++_tally.wayOuts;
    // A copy, because `run` replaces the last reading as soon as something changes; the two then
    // differ and the search ends. That same change has restarted the quiet clock.
    const nlohmann::json stuck = _last;
    engine::TestHost& host = _driver.host();
    const Ms giveUp = host.time().now() + WAY_OUT_LIMIT;
    while (host.time().now() < giveUp && !host.quitting()) {
        wayOutOnce();
        run(WAY_OUT_PAUSE);
        if (_last != stuck) {
            return;
        }
    }
    throw Failure("the monkey found no way out of " + stuck.dump());
}

void Monkey::wayOutOnce() {
    // On the title only named controls are tried: its keys may leave the program.
    const int roll = screen() == "title" ? 2 : below(4);
    if (roll == 0) {
        _input.key(SDL_KEYDOWN, "Escape");
        _driver.step();
        _input.key(SDL_KEYUP, "Escape");
        return;
    }
    engine::VirtualPads& pads = _driver.host().virtualPads();
    if (roll == 1 && pads.size() > 0) {
        const char* button = below(2) == 0 ? "b" : "start";
        pads.set(button, 1);
        _driver.settle();
        _driver.step();
        pads.set(button, 0);
        _driver.settle();
        return;
    }
    const nlohmann::json controls = _driver.registry().field("controls");
    std::vector<std::string> ways;
    for (const auto& name : controls) {
        if (!name.is_string() || endsTheProgram(screen(), name.get<std::string>())) {
            continue;
        }
        const std::string control = name.get<std::string>();
        // The word may stand anywhere in the name, so a control called `closeButton` is found
        // through `close`.
        if (std::any_of(WAY_BACK_WORDS.begin(), WAY_BACK_WORDS.end(),
                        [&control](const char* word) { return control.find(word) != std::string::npos; })) {
            ways.push_back(control);
        }
    }
    if (!ways.empty()) {
        _driver.registry().run("click", {ways[below(engine::toInt(ways.size()))]});
    } else if (!leavesTheProgram(screen(), "Return")) {
        // No control offers a way back, so Return is tried on whatever has the focus; on the title
        // nothing is pressed.
        _input.key(SDL_KEYDOWN, "Return");
        _driver.step();
        _input.key(SDL_KEYUP, "Return");
    }
}

// Sends a release for every key in the list, held or not, so that whatever runs next starts
// without keys, button or pads left over from the monkey.
void Monkey::releaseAll() {
    for (const char* key : KEYS) {
        _input.key(SDL_KEYUP, key);
    }
    _input.button(false);
    _input.window(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine::VirtualPads& pads = _driver.host().virtualPads();
    // Takes out all virtual pads, including those plugged in before the monkey began.
    while (pads.size() > 0) {
        pads.unplug();
    }
    _driver.settle();
}

void addMonkeyCommands(Driver& driver, std::uint64_t seed) {
    driver.registry().addCommand("monkey", [&driver, seed](const Args& args) {
        if (args.size() != 1) {
            return false;
        }
        const double minutes = std::stod(args[0]);
        // The seed is captured by value and each command builds a new monkey, so a second run
        // starts from the same seed and not where the first stopped.
        Monkey monkey(driver, seed);
        // Fractions of a minute work: 0.5 becomes 30000 ms. If the play ends in a Failure, the
        // tally below is not printed.
        monkey.play(Ms(minutes * 60000.0));
        const Monkey::Tally& tally = monkey.tally();
        std::cout << "monkey: " << engine::toInt(tally.played.count() / 1000) << " s played"
                  << (tally.quit ? " (it quit the game)" : "") << ", " << tally.keys << " keys, " << tally.clicks
                  << " clicks, " << tally.pads << " pad moves, " << tally.plugs << " plugs, " << tally.blurs
                  << " focus losses, " << tally.screens << " screens, " << tally.wayOuts << " searches for a way out"
                  << std::endl;
        return true;
    });
}

}  // namespace playtest
