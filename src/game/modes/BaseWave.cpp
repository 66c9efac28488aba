/*
 * Reads waves and their unit groups from XML and makes independent copies of them. BaseWave::read
 * takes the wave's own attributes, then hands each unit child to WaveGroup::read, which draws the
 * concrete kinds at once. The random choice is therefore fixed at reading, and clones repeat it.
 */
#include "game/modes/BaseWave.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/Random.h"

namespace game {

namespace {

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// NaN for text that is not wholly a number.
double number(const std::string& raw) {
    const std::string text = trim(raw);
    if (text.empty()) {
        return engine::NaN;
    }
    char* end = nullptr;
    // The parse must end exactly at the end of the trimmed text: " 12 " gives 12, but "12px" gives
    // NaN.
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() ? value : engine::NaN;
}

double number(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? number(attribute.value()) : engine::NaN;
}

// The fallback covers only a missing attribute; one that is present but malformed goes through
// toInt as NaN.
int integer(const pugi::xml_node& element, const char* name, int absent) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? static_cast<int>(engine::toInt(number(attribute.value()))) : absent;
}

// Returns at least one part, even for an empty text, and both readers rely on that: one takes
// delays[0], the other draws from kinds.size(). Empty parts are kept, so "a,,b" gives three.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

}  // namespace

std::shared_ptr<WaveGroup> WaveGroup::read(const pugi::xml_node& element) {
    auto group = std::make_shared<WaveGroup>();
    group->type = element.attribute("type").value();
    group->count = integer(element, "count", 0);
    group->time = number(element, "time");
    group->lane = number(element, "lane");
    group->progress = number(element, "progress");
    group->mainBoss = std::string(element.attribute("mainBoss").value()) == "true";
    const std::vector<std::string> kinds = split(group->type);
    // One draw per unit: "a,b" with a count of 3 may give a, b, a. Naming a kind twice gives it
    // two places in the draw. A count of 0 or less leaves the list empty.
    for (int i = 0; i < group->count; ++i) {
        const int pick = engine::random().nextInt(static_cast<int>(kinds.size()));
        group->types.push_back(trim(kinds[static_cast<std::size_t>(pick)]));
    }
    return group;
}

std::shared_ptr<WaveGroup> WaveGroup::clone() const {
    return std::make_shared<WaveGroup>(*this);
}

std::shared_ptr<BaseWave> BaseWave::read(const pugi::xml_node& element) {
    auto wave = std::make_shared<BaseWave>();
    wave->bossWave = std::string(element.attribute("bossWave").value()) == "true";
    wave->spawnStart = integer(element, "spawnStart", 0);
    // "500,900" sets spawnDelay to 500 and spawnDelayMax to 900; a single number leaves the
    // maximum at its default.
    const std::vector<std::string> delays = split(element.attribute("spawnDelay").value());
    wave->spawnDelay = static_cast<int>(engine::toInt(number(delays[0])));
    if (delays.size() > 1) {
        wave->spawnDelayMax = static_cast<int>(engine::toInt(number(delays[1])));
    }
    wave->maxUnits = integer(element, "maxUnits", 1);
    for (const pugi::xml_node& unit : element.children("unit")) {
        wave->units.push_back(WaveGroup::read(unit));
    }
    return wave;
}

std::shared_ptr<BaseWave> BaseWave::clone() const {
    auto wave = std::make_shared<BaseWave>(*this);
    // A forced speed belongs to one wave object and is not carried into the copy.
    wave->forcedGameSpeed = engine::NaN;
    // The copied list still points to the original's groups, so each is replaced by its own clone;
    // otherwise a change to a group in one wave would show in the other.
    for (auto& group : wave->units) {
        group = group->clone();
    }
    return wave;
}

}  // namespace game
