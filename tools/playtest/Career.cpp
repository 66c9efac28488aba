/*
 * Plays match after match through the shop by driving the game's own controls. play() starts a new
 * slot, then alternates shopAndStart() and playMatch() until a win, the run limit or the time
 * limit, and prints the results. Actions go out as registry commands, while state comes back from
 * registry fields and straight from GameModel and WaveManager. Waiting means running the driver in
 * short slices until a condition holds, and one that never comes throws Failure. The finished runs
 * steer the choice of start wave, and _tab remembers which shop strip is open.
 */
#include "Career.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/modes/WaveManager.h"

namespace playtest {

namespace {
using namespace std::chrono_literals;

// This is also the polling step of waitFor(), and wave times are no finer than this.
constexpr engine::Ms LOOK = 100ms;             // how often the career looks at a running match
constexpr engine::Ms MATCH_LIMIT = 45min;      // a match still running after this is quit as stuck
constexpr engine::Ms SCREEN_LIMIT = 20s;       // a screen, a panel or a curtain that takes longer has failed
// The order must match LEVEL_BUTTONS, because shopAndStart() uses a wave's index here to pick the
// button.
constexpr int CHECKPOINTS[] = {0, 5, 10, 15};  // the first waves of the four times of day
const char* const LEVEL_BUTTONS[] = {"LEVEL_MORNING", "LEVEL_NOON", "LEVEL_EVENING", "LEVEL_NIGHT"};
// The gap between neighbouring CHECKPOINTS. chooseStartWave() subtracts it and must land on
// another checkpoint.
constexpr int WAVES_A_TIME = 5;
constexpr int EARLY_LOSSES = 3;   // this many runs in a row lost early at a checkpoint send the player back one
constexpr int EARLY_WAVES = 2;    // a loss within this many waves of the start counts as early
constexpr int SCROLLS = 16;       // wheel notches that take a card strip from one end to the other
constexpr double CLOSE_X = 0.05;  // a click here, left of the cards, turns an open card back
constexpr double CLOSE_Y = 0.5;

/// What the career buys once the party's kinds and the bard's and the town's health are seen to. The speed solo
/// is missing: the bot never plays it.
const std::vector<std::string>& valued() {
    using T = game::ShopItemType;
    // The order only settles ties: of two equal prices, the purchase loop takes the earlier entry.
    static const std::vector<std::string> types = {
        T::PARTY_ON,     T::START_NOTES, T::NOTEWORTHY,   T::DEFENCE_BUFF, T::ATTACK_BUFF, T::TOWN_BARRACKS,
        T::TOWN_COLLEGE, T::SPEED,       T::TOWN_FRIENDS, T::TOWN_PET,     T::TOWN_DRUNK,  T::BODYSPRAY,
    };
    return types;
}

std::string joined(const std::vector<std::string>& words, const char* between = ",") {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : between) + word;
    }
    return text;
}

std::string minutes(engine::Ms time) {
    // Fractions of a second are dropped: 125000 ms gives 125 seconds and prints as 2:05.
    const auto seconds = static_cast<long>(time.count() / 1000);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string hours(engine::Ms time) {
    // Whole minutes only: 5400000 ms is 90 minutes and prints as 1h30.
    const auto all = static_cast<long>(time.count() / 60000);
    return fmt::format("{}h{:02}", all / 60, all % 60);
}

// The result is borrowed from the model and used here without a null check, so pass only types
// that the model knows.
game::ShopItemData* item(const std::string& type) {
    return game::GameModel::getShopItem(type).get();
}

int gold() {
    return static_cast<int>(game::GameModel::gold());
}

/// A follower kind that the campaign has unlocked and that is not waiting in its cage.
bool hired(const std::string& type) {
    const auto& save = game::GameModel::currentSave();
    const auto unlocked = save->unlockedUnits.find(type);
    return unlocked != save->unlockedUnits.end() && unlocked->second && item(type)->currentLevel > 0;
}

// Unlike hired(), this ignores the level, so a kind that is unlocked but not hired is one still to
// be bought from its cage.
bool unlocked(const std::string& type) {
    const auto& save = game::GameModel::currentSave();
    const auto found = save->unlockedUnits.find(type);
    return found != save->unlockedUnits.end() && found->second;
}

/// The price of the next level, or none when it is all bought or cannot be paid for with gold.
std::optional<double> price(const std::string& type) {
    const double cost = item(type)->upgradeCost();
    // NaN needs its own test, because every ordered comparison with it is false and it would pass
    // as a price.
    if (std::isnan(cost) || cost < 0) {
        return std::nullopt;
    }
    return cost;
}

bool inList(const std::vector<std::shared_ptr<game::ShopItemData>>& items, const std::string& type) {
    return std::ranges::any_of(items, [&](const auto& entry) { return entry->type == type; });
}

}  // namespace

Career::Career(Driver& driver) : _driver(driver) {}

// The first match stands outside the loop because a new slot leads straight into it, with no shop
// before it. So one match is played whatever the limits are.
void Career::play(int runs, double hours) {
    _start = now();
    const engine::Ms limit{hours * 3600000};
    startNewSlot();
    Run first;
    first.number = 1;
    first.goldBefore = gold();
    first.party = game::GameModel::currentSave()->lastLoadout;
    playMatch(first);
    _runs.push_back(first);
    // The limits are checked between matches only, so a match under way is never cut short by the
    // hours. A run that ended as stuck doesn't stop the career.
    while (_runs.back().ending != "won" && static_cast<int>(_runs.size()) < runs && now() - _start < limit) {
        Run next;
        next.number = static_cast<int>(_runs.size()) + 1;
        shopAndStart(next);
        playMatch(next);
        _runs.push_back(next);
    }
    print();
}

void Career::startNewSlot() {
    waitFor("the title", SCREEN_LIMIT, [this] { return text("overlay") == "scene"; });
    run("wait", {"1500"});
    // With no saves, Play makes the first slot and starts its match with the story.
    run("click", {"playButton"});
    waitFor("the story", SCREEN_LIMIT, [this] { return text("screen") == "story"; });
    waitFor("the story's Skip", SCREEN_LIMIT, [this] { return hasControl("skipButton"); });
    run("click", {"skipButton"});
    // The field holds a boolean, which text() turns into the word "true".
    waitFor("the tutorial", SCREEN_LIMIT, [this] { return text("screen") == "match" && text("tutorial") == "true"; });
    // The career is a player who skips the tutorial from the pause dialog: the bot plays by the waves' rules only.
    run("wait", {"1000"});
    run("key", {"Escape"});
    waitFor("the pause dialog", SCREEN_LIMIT, [this] { return text("dialog") == "shown"; });
    run("wait", {"1500"});
    run("click", {"skipTutorialButton"});
    waitFor("the dialog to close", SCREEN_LIMIT, [this] { return text("dialog") == "hidden"; });
}

// Expects a match on screen and ends in the shop. The loop samples the match once per LOOK, then
// the ending is worked out, the bot is switched off and leaveMatch() walks out.
void Career::playMatch(Run& run) {
    run.startWave = game::GameModel::selectedWave;
    // Read after any shopping, so the gold earned covers the match and not what was spent before
    // it.
    run.goldBefore = gold();
    // The parameter hides the method of the same name, hence the explicit this.
    this->run("autoplay", {"on"});
    const engine::Ms began = now();
    std::map<int, engine::Ms> released;
    run.reached = run.startWave;
    bool won = false;
    while (true) {
        // Tried at each look until the party is filled, since the summon buttons may not be there
        // at first.
        if (run.party.empty() && text("summons") != "null") {
            // A new slot's first party is the match's own.
            const std::string summons = text("summons");
            for (std::size_t at = 0; at < summons.size();) {
                // find() gives npos after the last comma, and min() turns that into the string's
                // end. For "a,b" the pieces are "a" at 0 and "b" at 2, then at becomes 4 and the
                // loop ends. Without min(), npos + 1 would wrap to 0 and the loop would start over
                // forever.
                const std::size_t comma = std::min(summons.find(',', at), summons.size());
                run.party.push_back(summons.substr(at, comma - at));
                at = comma + 1;
            }
        }
        // Tested before "ended", so a match that reports both counts as won.
        if (text("won") == "true") {
            won = true;
            break;
        }
        if (text("ended") == "true") {
            break;
        }
        if (now() - began > MATCH_LIMIT) {
            break;
        }
        const int wave = game::WaveManager::currentWaveIndex();
        const std::string& state = game::WaveManager::state();
        // A negative index must not count as a wave reached.
        if (wave >= 0) {
            run.reached = std::max(run.reached, wave);
        }
        // Only the first look at a wave being sent sets its start; later looks leave it alone.
        if (state == game::WaveManager::SENDING && !released.contains(wave)) {
            released[wave] = now();
        }
        const bool over = state == game::WaveManager::WAVE_COMPLETE || state == game::WaveManager::ALL_WAVES_COMPLETE;
        // A wave is timed once, and only if its release was seen.
        if (over && released.contains(wave) && !run.waveTimes.contains(wave)) {
            run.waveTimes[wave] = now() - released[wave];
        }
        _driver.runFor(LOOK);
    }
    const int last = game::WaveManager::currentWaveIndex();
    // The loop leaves on a win before it looks at the wave's state, so the last wave may still
    // lack its time.
    if (won && released.contains(last) && !run.waveTimes.contains(last)) {
        run.waveTimes[last] = now() - released[last];
    }
    run.length = now() - began;
    if (won) {
        run.ending = "won";
    } else if (text("ended") != "true") {
        // Neither won nor ended means that the loop gave up at MATCH_LIMIT.
        run.ending = "stuck";
    } else {
        run.ending = text("heroDead") == "true" ? "bard fell" : "fountain fell";
    }
    this->run("autoplay", {"off"});
    leaveMatch(won);
    // Read once back in the shop, so gold credited on the way out is counted too.
    run.goldEarned = gold() - run.goldBefore;
    // Counts from the career's start, shopping included, while length covers this match alone.
    run.playedSoFar = now() - _start;
}

// There are three ways out: a win is confirmed by key, a loss goes through the game over's Shop
// button, and a match still running is quit from the pause dialog. All of them must arrive at the
// loaded shop, where shopAndStart() begins.
void Career::leaveMatch(bool won) {
    if (won) {
        waitFor("the victory", 60s, [this] { return text("victory") == "waiting"; });
        run("key", {"Return"});
    } else if (text("ended") == "true") {
        waitFor("the game over's Shop", SCREEN_LIMIT, [this] { return hasControl("shop"); });
        run("click", {"shop"});
    } else {
        run("key", {"Escape"});
        waitFor("the pause dialog", SCREEN_LIMIT, [this] { return text("dialog") == "shown"; });
        run("wait", {"1500"});
        run("click", {"quitButton"});
    }
    waitFor("the shop", SCREEN_LIMIT, [this] { return text("screen") == "shop" && text("loading") == "false"; });
    run("wait", {"1500"});
    // After a win the shop opens under a dialog, which is clicked away here.
    if (won) {
        waitFor("the congratulations", SCREEN_LIMIT, [this] { return text("endGameDialog") == "shown"; });
        run("wait", {"3000"});
        run("click", {"endGamePanel"});
        run("wait", {"1500"});
    }
}

void Career::shopAndStart(Run& next) {
    // The tab is read from the game once per visit; from here on openTab() and the shopping keep
    // _tab in step with their own clicks.
    _tab = text("shopTab");
    // The party as it stands gets the first claim on the gold, so it is worked out before buying
    // and again after.
    buyEverythingWorthIt(bestParty(), next);
    // Bought kinds may change which are strongest.
    const std::vector<std::string> party = bestParty();
    const int wave = chooseStartWave();
    // Turns the wave into an index: wave 10 is at 2, which picks LEVEL_EVENING. chooseStartWave()
    // must return one of CHECKPOINTS, or the index would run past the buttons.
    const auto checkpoint = std::ranges::find(CHECKPOINTS, wave) - std::begin(CHECKPOINTS);
    run("click", {"playButton"});
    waitFor("level select", SCREEN_LIMIT, [this] { return text("levelSelect") == "open"; });
    run("wait", {"1500"});
    run("click", {LEVEL_BUTTONS[checkpoint]});
    waitFor("the party view", SCREEN_LIMIT, [this] { return text("shopView") == "partyView"; });
    run("wait", {"1500"});
    pickParty(party);
    // Records what the save really holds, because pickParty() skips a kind whose thumb is not
    // there.
    next.party = game::GameModel::currentSave()->lastLoadout;
    run("click", {"playButton"});
    waitFor("the match", SCREEN_LIMIT, [this] { return text("screen") == "match" && text("loading") == "false"; });
}

std::vector<std::string> Career::bestParty() const {
    // The hired kinds, strongest first; among equals the last party's, then the earlier in the shop.
    const auto& save = *game::GameModel::currentSave();
    std::vector<std::tuple<int, bool, int>> ranked;
    const auto& kinds = game::GameModel::unitShopItems;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::string& type = kinds[index]->type;
        if (hired(type)) {
            const bool kept = std::ranges::find(save.lastLoadout, type) != save.lastLoadout.end();
            // The index is negated because the sort is descending, so an earlier shop place ranks
            // higher. With level 3 for all, a kept kind at index 4 comes before new ones at 0 and
            // 1, and 0 comes before 1.
            ranked.emplace_back(kinds[index]->currentLevel, kept, -static_cast<int>(index));
        }
    }
    std::ranges::sort(ranked, std::greater<>());
    // With fewer hired kinds than slots the party is simply shorter.
    const std::size_t size = save.is4thSlotUnlocked ? 4 : 3;
    std::vector<std::string> party;
    for (const auto& [level, kept, index] : ranked) {
        if (party.size() < size) {
            party.push_back(kinds[static_cast<std::size_t>(-index)]->type);
        }
    }
    // A party in its slots' order, so that an unchanged one is left as it is.
    std::ranges::stable_sort(party, {}, [&](const std::string& type) {
        // A kind not in the last party gets the distance to the end, so newcomers go last and the
        // stable sort keeps them strongest first. With a last party of A, B, C, a best of D, C, A
        // becomes A, C, D.
        return std::ranges::find(save.lastLoadout, type) - save.lastLoadout.begin();
    });
    return party;
}

int Career::chooseStartWave() const {
    const auto& progress = game::GameModel::currentSave()->levelProgress;
    int furthest = 0;
    for (const int checkpoint : CHECKPOINTS) {
        // A checkpoint is open once the wave before it has a rating: checkpoint 10 needs
        // progress[9] above 0. Wave 0 is always open.
        if (checkpoint == 0 || progress[static_cast<std::size_t>(checkpoint - 1)] > 0) {
            furthest = checkpoint;
        }
    }
    // Lost early at the furthest checkpoint time after time, a player goes back a time of day for gold.
    if (furthest == 0 || static_cast<int>(_runs.size()) < EARLY_LOSSES) {
        return furthest;
    }
    // With the furthest at 10, three runs in a row that started at 10 and got no further than wave
    // 11 send the next one to 5. That run starts elsewhere and breaks the row, so the one after it
    // tries the furthest checkpoint again.
    const bool stuck = std::all_of(_runs.end() - EARLY_LOSSES, _runs.end(), [&](const Run& run) {
        return run.startWave == furthest && run.reached < furthest + EARLY_WAVES;
    });
    return stuck ? furthest - WAVES_A_TIME : furthest;
}

// Spends gold in two tiers: the second list is looked at only when nothing in the first can be
// bought. Each round prices everything anew, since a purchase changes both the gold and the next
// level's cost.
void Career::buyEverythingWorthIt(const std::vector<std::string>& party, Run& next) {
    using T = game::ShopItemType;
    std::vector<std::string> first = party;
    first.push_back(T::HEALTHY);
    first.push_back(T::TOWN_HEALTH);
    std::vector<std::string> then = valued();
    // Kinds the campaign unlocked are hired too, so that the party can grow stronger.
    for (const auto& kind : game::GameModel::unitShopItems) {
        if (unlocked(kind->type) && !hired(kind->type)) {
            // The list is built once, so a kind hired during this visit stays in it and can be
            // levelled further.
            then.push_back(kind->type);
        }
    }
    // Types whose purchase failed on this visit. Without this set the loop would choose the same
    // cheapest type forever.
    std::set<std::string> refused;
    auto cheapest = [&](const std::vector<std::string>& types) -> std::optional<std::string> {
        std::optional<std::string> best;
        for (const std::string& type : types) {
            const auto cost = price(type);
            // The strict comparison keeps the earlier type on equal prices. best was priced when
            // it was chosen, so its price can be read without a check.
            if (cost && *cost <= gold() && !refused.contains(type) && (!best || *cost < *price(*best))) {
                best = type;
            }
        }
        return best;
    };
    while (true) {
        auto choice = cheapest(first);
        if (!choice) {
            choice = cheapest(then);
        }
        if (!choice) {
            break;
        }
        if (buy(*choice)) {
            // The level is read after the purchase, so the entry names the level reached.
            next.bought.push_back(fmt::format("{}{}", *choice, item(*choice)->currentLevel));
        } else {
            refused.insert(*choice);
        }
    }
    // The card strips are left at their start, where a player finds them next time.
    if (_tab != "units") {
        run("click", {"unitsTab"});
        run("wait", {"800"});
        _tab = "units";
    }
}

// Opens the type's card, presses its buy button if there is one and turns the card back. Returns
// whether the level rose, so a click without effect counts as a refusal.
bool Career::buy(const std::string& type) {
    openTab(type);
    const std::string card = "card_" + type;
    if (!reveal(card)) {
        return false;
    }
    run("click", {card});
    run("wait", {"1500"});
    const int before = item(type)->currentLevel;
    const std::string button = "buyButton_" + type;
    if (hasControl(button)) {
        run("click", {button});
    }
    const bool bought = item(type)->currentLevel > before;
    // The card is closed whether or not the purchase went through, so that the next one starts
    // from a closed strip.
    run("click", {std::to_string(CLOSE_X), std::to_string(CLOSE_Y)});
    run("wait", {"1000"});
    return bought;
}

void Career::openTab(const std::string& type) {
    // A type in neither the hero nor the support list is taken for a unit. The words double as the
    // start of the button names, as in "heroTab".
    const char* tab = inList(game::GameModel::heroShopItems, type)      ? "hero"
                      : inList(game::GameModel::supportShopItems, type) ? "town"
                                                                        : "units";
    if (_tab == tab) {
        return;
    }
    run("click", {std::string(tab) + "Tab"});
    run("wait", {"800"});
    _tab = tab;
}

// Brings a control of the open tab into the list of controls, moving the strip if needed. It
// relies on _tab, so openTab() has to come first.
bool Career::reveal(const std::string& control) {
    if (hasControl(control)) {
        return true;
    }
    // The town's two rows are dragged; the other strips scroll by the wheel, from their top down.
    if (_tab == "town") {
        // One drag down and one drag up, each passing through 0.35 on the way, with a check after
        // each.
        for (const auto& [from, to] : {std::pair{"0.2", "0.5"}, std::pair{"0.5", "0.2"}}) {
            run("press", {"0.66", from});
            run("move", {"0.66", "0.35"});
            run("move", {"0.66", to});
            run("release");
            run("wait", {"1000"});
            if (hasControl(control)) {
                return true;
            }
        }
        return false;
    }
    // First all the way to one end, so that the search below starts from a known place.
    for (int notch = 0; notch < SCROLLS; ++notch) {
        run("wheel", {"1"});
    }
    run("wait", {"600"});
    for (int notch = 0; notch < SCROLLS; ++notch) {
        if (hasControl(control)) {
            return true;
        }
        run("wheel", {"-1"});
        run("wait", {"400"});
    }
    // The loop checks before it turns the wheel, so the position after the last notch is checked
    // here.
    return hasControl(control);
}

void Career::pickParty(const std::vector<std::string>& party) {
    // The order counts too, which is why bestParty() keeps the last party's order.
    if (game::GameModel::currentSave()->lastLoadout == party) {
        return;
    }
    // Every slot emptied, then the kinds picked in order.
    for (int slot = 4; slot >= 1; --slot) {
        const std::string name = "partySlot" + std::to_string(slot);
        while (hasControl(name) && slot <= static_cast<int>(game::GameModel::currentSave()->lastLoadout.size())) {
            const auto size = game::GameModel::currentSave()->lastLoadout.size();
            run("click", {name});
            // A click that removed nothing ends the tries for this slot; otherwise the loop would
            // never finish.
            if (game::GameModel::currentSave()->lastLoadout.size() == size) {
                break;
            }
        }
    }
    for (const std::string& kind : party) {
        const std::string thumb = "thumb_" + kind;
        if (hasControl(thumb)) {
            run("click", {thumb});
        }
    }
}

void Career::run(const std::string& command, const std::vector<std::string>& args) {
    _driver.registry().run(command, args);
}

bool Career::hasControl(const std::string& name) const {
    const nlohmann::json controls = _driver.registry().field("controls");
    return std::ranges::any_of(controls, [&](const nlohmann::json& control) { return control == name; });
}

// A string comes back without quotes and anything else as its JSON text, so callers compare with
// "true", "false" or "null".
std::string Career::text(const std::string& field) const {
    const nlohmann::json value = _driver.registry().field(field);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The condition is tested before the clock, so one that already holds returns at once without
// running the game, and one that comes true on the last slice still counts.
void Career::waitFor(const std::string& what, engine::Ms limit, const std::function<bool()>& done) {
    const engine::Ms end = now() + limit;
    while (!done()) {
        if (now() >= end) {
            throw Failure("career: " + what + " did not come within " + minutes(limit));
        }
        _driver.runFor(LOOK);
    }
}

// All limits and recorded times use the host's clock, so they can be compared with each other.
engine::Ms Career::now() const {
    return _driver.host().time().now();
}

void Career::print() const {
    std::cout << fmt::format("{:>3} {:>5} {:>7} {:<13} {:>6} {:>6} {:>6}  {:<28} {}\n", "run", "start", "reached",
                             "ended", "time", "played", "gold", "party", "bought");
    for (const Run& run : _runs) {
        std::cout << fmt::format("{:>3} {:>5} {:>7} {:<13} {:>6} {:>6} {:>6}  {:<28} {}\n", run.number, run.startWave,
                                 run.reached, run.ending, minutes(run.length), hours(run.playedSoFar), run.goldEarned,
                                 joined(run.party), run.bought.empty() ? "-" : joined(run.bought, " "));
    }
    // Each wave's times over every run that finished it.
    std::map<int, std::vector<double>> times;
    // Runs are regrouped by wave; the map keeps the waves in ascending order for the table.
    for (const Run& run : _runs) {
        for (const auto& [wave, time] : run.waveTimes) {
            times[wave].push_back(time.count() / 1000);
        }
    }
    std::cout << fmt::format("{:>4} {:>5} {:>6} {:>6} {:>6}\n", "wave", "plays", "min s", "mid s", "max s");
    for (auto& [wave, seconds] : times) {
        std::ranges::sort(seconds);
        std::cout << fmt::format("{:>4} {:>5} {:>6.0f} {:>6.0f} {:>6.0f}\n", wave, seconds.size(), seconds.front(),
                                 seconds[seconds.size() / 2], seconds.back());
    }
    for (const Run& run : _runs) {
        // The ordered type keeps the keys in the order written here.
        nlohmann::ordered_json line = {
            {"run", run.number},
            {"start", run.startWave},
            {"reached", run.reached},
            {"ended", run.ending},
            {"seconds", std::round(run.length.count() / 1000)},
            {"played", std::round(run.playedSoFar.count() / 1000)},
            {"gold", run.goldEarned},
            {"party", run.party},
            {"bought", run.bought},
        };
        nlohmann::ordered_json waves = nlohmann::ordered_json::object();
        for (const auto& [wave, time] : run.waveTimes) {
            // JSON object keys are strings, so the wave index is converted.
            waves[std::to_string(wave)] = std::round(time.count() / 1000);
        }
        line["waves"] = waves;
        std::cout << "career-run " << line.dump() << "\n";
    }
    std::cout.flush();
}

namespace {

/// The number of `runs=N` or `hours=H`, or none for a word of another name.
std::optional<double> option(const std::string& word, const std::string& name) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (word.rfind(name + "=", 0) != 0) {
        return std::nullopt;
    }
    double value = 0;
    const char* begin = word.data() + name.size() + 1;
    const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
    // The whole rest of the word must be a number: hours=1.5 gives 1.5, while runs=5x stops at the
    // x and throws.
    if (error != std::errc() || end != word.data() + word.size() || value <= 0) {
        throw Failure("career: " + name + " takes a number above 0, not " + word);
    }
    return value;
}

}  // namespace

void addCareerCommands(Driver& driver) {
    // Both lambdas share the one Career, which lives as long as either is registered. It holds a
    // reference to the driver, which must outlive it.
    auto career = std::make_shared<Career>(driver);
    driver.registry().addCommand("career", [career](const Args& args) {
        int runs = 200;
        double hours = 12;
        for (const std::string& word : args) {
            if (const auto value = option(word, "runs")) {
                // A fraction is cut off, so runs=2.7 plays at most 2.
                runs = static_cast<int>(*value);
            } else if (const auto value = option(word, "hours")) {
                hours = *value;
            } else {
                // An unknown word turns the command down before anything is played.
                return false;
            }
        }
        career->play(runs, hours);
        return true;
    });
    // A run is added after its match is over, so the one in progress is not counted.
    driver.registry().addField("careerRuns", [career] { return career->runs(); });
}

}  // namespace playtest
