/*
 * Keeps the readings and commands a script can use and looks them up by name. Fields sit in a
 * vector because their order shows in `state`; commands sit in a map from name to a list of
 * handlers. Names that are not found, and arguments that every handler declines, end in Failure.
 */
#include "PlaytestRegistry.h"

#include <algorithm>

namespace playtest {

void Registry::addField(const std::string& name, Field field) {
    auto known = std::find_if(_fields.begin(), _fields.end(), [&](const auto& entry) { return entry.first == name; });
    if (known != _fields.end()) {
        known->second = std::move(field);
    } else {
        _fields.emplace_back(name, std::move(field));
    }
}

void Registry::addCommand(const std::string& name, Command command) {
    _commands[name].push_back(std::move(command));
}

bool Registry::hasField(const std::string& name) const {
    return std::any_of(_fields.begin(), _fields.end(), [&](const auto& entry) { return entry.first == name; });
}

nlohmann::json Registry::field(const std::string& name) const {
    for (const auto& [known, read] : _fields) {
        if (known == name) {
            return read();
        }
    }
    throw Failure("no field is called " + name);
}

nlohmann::ordered_json Registry::state() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, read] : _fields) {
        // Readings are plain json and the state is ordered_json, a different type, so each value
        // is carried over as text.
        state[name] = nlohmann::ordered_json::parse(read().dump());
    }
    return state;
}

void Registry::run(const std::string& name, const Args& args) const {
    auto found = _commands.find(name);
    if (found == _commands.end()) {
        throw Failure("no command is called " + name);
    }
    // Backwards, so the newest handler gets the first say; the first to return true ends the
    // search.
    for (auto command = found->second.rbegin(); command != found->second.rend(); ++command) {
        if ((*command)(args)) {
            return;
        }
    }
    throw Failure("wrong arguments for " + name);
}

}  // namespace playtest
