/*
 * Turns the words of the `autoplay` command into a party and a style for one bot, which a frame
 * hook drives. The hook, the command and the four fields share that bot, so the fields report on
 * the same one the command starts and stops.
 */
#include <algorithm>
#include <memory>

#include "Autoplay.h"

namespace playtest {

namespace {

/// The kinds of `party=archer,brawler`.
std::vector<std::string> partyOf(const std::string& word) {
    const std::string prefix = "party=";
    std::vector<std::string> kinds;
    std::size_t at = prefix.size();
    // With `party=archer,brawler`, `at` goes 6, 13, 21 and stops past the size of 20. Empty names
    // between commas are skipped, so a bare `party=` gives an empty list, which means every card.
    while (at <= word.size()) {
        const std::size_t comma = std::min(word.find(',', at), word.size());
        if (comma > at) {
            kinds.push_back(word.substr(at, comma - at));
        }
        at = comma + 1;
    }
    return kinds;
}

}  // namespace

void addAutoplayCommands(Driver& driver) {
    auto bot = std::make_shared<Autoplay>(driver);
    driver.addFrameHook([bot] { bot->frame(); });
    Registry& registry = driver.registry();
    registry.addCommand("autoplay", [bot](const Args& args) {
        if (args.size() == 1 && args[0] == "off") {
            bot->stop();
            return true;
        }
        // `off` followed by more words also ends here.
        if (args.empty() || args[0] != "on") {
            return false;
        }
        std::vector<std::string> party;
        Autoplay::Style style;
        for (std::size_t at = 1; at < args.size(); ++at) {
            const std::string& word = args[at];
            if (word.rfind("party=", 0) == 0) {
                party = partyOf(word);
            } else if (word == "dodge=off" || word == "dodge=on") {
                style.dodges = word == "dodge=on";
            } else if (word == "summon=turns") {
                style.inTurn = true;
            } else if (word == "retry") {
                style.retry = true;
            } else {
                // Thrown before `start`, so a bad word leaves the bot as it was.
                throw Failure("autoplay on: not party=KIND,KIND, dodge=on|off, summon=turns nor retry: " + word);
            }
        }
        bot->start(std::move(party), style);
        return true;
    });
    registry.addField("autoplay", [bot] { return bot->playing(); });
    registry.addField("botSummons", [bot] { return bot->summons(); });
    registry.addField("botPowerSolos", [bot] { return bot->powerSolos(); });
    registry.addField("botStuns", [bot] { return bot->stuns(); });
}

}  // namespace playtest
